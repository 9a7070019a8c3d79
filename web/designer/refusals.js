// The command's refusals on the page: read from its standard error and shown beside the field they name (by the
// refusal's design key, segment or option), else above the form; the field is marked invalid.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);

  // The refusal's message in the page's language: in English the command's own line; in another language the
  // sentence alone that the engine's table for it makes from the refusal's code and values (the field it names is
  // marked beside it); a refusal without a code is the command's line, which --lang put in the page's language.
  function worded(error, line) {
    if (designer.language === 'en' || !error)
      return line;
    return designer.engine.noticeText(error, designer.language) || line;
  }

  // The refusal the command printed: with --json one object {"error": {code, option, key, segment, values, words,
  // message}}; a command that prints plain text gives its first line as the message, without the program's name,
  // and nothing to place it by.
  function refusalOf(err) {
    try {
      const error = JSON.parse(err).error;
      if (error && typeof error.message === 'string') {
        const values = Array.isArray(error.values) ? error.values : [];
        const words = Array.isArray(error.words) ? error.words : [];
        return { code: error.code ?? null, option: error.option ?? null, key: error.key ?? null,
                 segment: Number.isInteger(error.segment) ? error.segment : null,
                 message: worded({ code: error.code ?? null, values, words }, error.message) };
      }
    } catch (e) {
      // Not JSON: the plain message below.
    }
    const line = err.trim().split('\n')[0].replace(/^camprofile: /, '');
    return { code: null, option: null, key: null, segment: null, message: worded(null, line) };
  }

  function clear() {
    for (const p of document.querySelectorAll('.refusal')) {
      p.hidden = true;
      p.textContent = '';
    }
    for (const field of document.querySelectorAll('[aria-invalid]'))
      field.removeAttribute('aria-invalid');
  }

  // The segment a design key names ("segments[2].lift", "segments[2].points[1]") and the field within it.
  function segmentPlace(key) {
    const path = key === null ? null : /^segments\[(\d+)\](?:\.(\w+)(?:\[(\d+)\])?)?$/.exec(key);
    return path ? { segment: Number(path[1]), field: path[2] || null, index: path[3] ? Number(path[3]) : 0 } : null;
  }

  // The form's field for a key outside the program: "running.mass_kg" (or the arm's "running.preload_Nm"),
  // "groove.rim_mm" or a key of the design itself ("groove" is the groove's switch).
  function designField(key) {
    const dot = key.indexOf('.');
    const within = dot > 0 ? key.slice(0, dot) : '';
    return Array.from(document.querySelectorAll('#design-form [data-key]'))
      .find((f) => [f.dataset.key, f.dataset.armKey].includes(key.slice(dot + 1)) && (f.dataset.in || '') === within)
      || null;
  }

  // The field a refusal names that the form shows: by its design key, else by its option (a download's field,
  // or a design field's option when rows are typed); null for none.
  function fieldOf(refusal) {
    const field = refusal.key !== null ? designField(refusal.key)
      : refusal.option !== null ? Array.from(document.querySelectorAll('[data-option]'))
        .find((f) => f.dataset.option === refusal.option) || designer.form.fieldOfOption(refusal.option) : null;
    return field && designer.form.visible(field) ? field : null;
  }

  // Marks the field as invalid (not focused: a change refused while typing elsewhere must not move the cursor).
  function mark(field) {
    if (field)
      field.setAttribute('aria-invalid', 'true');
    return field;
  }

  // The refusal's message beside the field or segment it names, else above the form.
  function show(refusal) {
    let where = $('form-message'), field = null;
    const place = segmentPlace(refusal.key);
    const segment = place ? place.segment : refusal.segment;
    const row = segment === null ? null : $('segments').tBodies[0].rows[segment];
    if (row) {
      where = row.querySelector('.refusal');
      if (place && place.field)
        mark(row.querySelectorAll(`[data-field="${place.field}"]`)[place.index] || null);
    } else if (refusal.key === 'segments') {
      where = $('segments-message');
    } else if ((field = mark(fieldOf(refusal)))) {
      where = beside(field);
    }
    where.textContent = refusal.message;
    where.hidden = false;
  }

  function beside(field) {
    const box = field.closest('.field');
    let p = box.querySelector('.refusal');
    if (!p) {
      p = document.createElement('p');
      p.className = 'refusal';
      p.setAttribute('role', 'alert');
      box.append(p);
    }
    return p;
  }

  designer.refusals = { refusalOf, clear, show, fieldOf, mark };
})(window.camDesigner = window.camDesigner || {});
