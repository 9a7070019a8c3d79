// The design form: its choices built from the engine's words, the program's rows, and the design object as
// `camprofile cam --design` reads it, taken from the form and put back into it.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const text = designer.text;
  // A new row's law, and the points a law that takes them starts with (TA, SA, TB, SB).
  const NEW_ROW_LAW = 'cycloid';
  const POINT_NAMES = ['TA', 'SA', 'TB', 'SB'];
  const FIRST_POINTS = [0.25, 0.2, 0.75, 0.8];

  let words = null;          // the engine's words: {laws, followers, segmentKinds, turns}

  // The word of the list named `name`; the list's first for a name it does not hold.
  function named(list, name) { return list.find((word) => word.name === name) || list[0]; }
  // The follower chosen in the form, as the engine describes it.
  function follower() { return named(words.followers, $('follower').value); }
  function moves(kind) { return named(words.segmentKinds, kind).moves; }
  function takesPoints(law) { return Boolean(words.laws[law] && words.laws[law].takesPoints); }

  function options(select, list, shown) {
    select.replaceChildren(...list.map((word) => new Option(shown[word.name] || word.name, word.name)));
  }

  // The form's choices from the engine's words.
  function start(engineWords) {
    words = engineWords;
    options($('follower'), words.followers, text.followers);
    options($('turn'), words.turns, text.turns);
  }

  // A number as typed becomes a JSON number when it is plain decimal; anything else goes as a string, for the
  // command to refuse naming its key (as it refuses "0x32" or "inf" on the command line).
  function jsonValue(typed) {
    const trimmed = typed.trim();
    if (trimmed === '')
      return null;
    if (/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(trimmed) && Number.isFinite(Number(trimmed)))
      return Number(trimmed);
    return trimmed;
  }

  function visible(element) { return !element.closest('[hidden]'); }

  // The design object of the form, in the command's key order, the running inputs in their own object; hidden
  // fields and empty running fields are left out (the command's defaults hold).
  function design() {
    const result = { segments: [] };
    for (const row of $('segments').tBodies[0].rows) {
      const cell = (field) => row.querySelector(`[data-field="${field}"]`);
      const kind = cell('kind').value;
      const segment = { kind, angle_deg: jsonValue(cell('angle_deg').value) };
      if (moves(kind)) {
        segment.lift = jsonValue(cell('lift').value);
        segment.law = Number(cell('law').value);
        if (takesPoints(segment.law))
          segment.points = Array.from(row.querySelectorAll('[data-field="points"]'), (p) => jsonValue(p.value));
      }
      result.segments.push(segment);
    }
    const running = {};
    for (const input of document.querySelectorAll('#design-form [data-key]')) {
      if (!visible(input))
        continue;
      const value = input.tagName === 'SELECT' ? input.value : jsonValue(input.value);
      if (value !== null)
        (input.hasAttribute('data-running') ? running : result)[input.dataset.key] = value;
    }
    if (Object.keys(running).length)
      result.running = running;
    return result;
  }

  // Fills the form from a design object as the command gives it back (its report's "design").
  function fill(given) {
    const tbody = $('segments').tBodies[0];
    tbody.replaceChildren();
    for (const segment of given.segments)
      tbody.append(segmentRow(segment));
    numberRows();
    for (const input of document.querySelectorAll('#design-form [data-key]')) {
      const value = (input.hasAttribute('data-running') ? given.running || {} : given)[input.dataset.key];
      input.value = value === null || value === undefined ? (input.tagName === 'SELECT' ? input.options[0].value : '')
                                                          : String(value);
    }
    showFollowerFields();
  }

  function lawSelect(law) {
    const select = document.createElement('select');
    select.dataset.field = 'law';
    words.laws.forEach((word, number) => {
      const option = new Option(text.law(number, word.name), String(number));
      option.title = text.lawTitle(word);
      select.add(option);
    });
    select.value = String(law);
    return select;
  }
  function input(field, value, label) {
    const element = document.createElement('input');
    element.dataset.field = field;
    element.inputMode = 'decimal';
    element.value = value === null || value === undefined ? '' : String(value);
    element.setAttribute('aria-label', label);
    return element;
  }

  // One row of the program: kind, angle, lift, law (with its points where it takes them), and the buttons that
  // move it.
  function segmentRow(segment) {
    const row = document.createElement('tr');
    const kind = document.createElement('select');
    kind.dataset.field = 'kind';
    options(kind, words.segmentKinds, text.kinds);
    kind.value = segment.kind;
    const newLaw = words.laws.findIndex((word) => word.name === NEW_ROW_LAW);
    const law = lawSelect(segment.law === null || segment.law === undefined ? Math.max(newLaw, 0) : segment.law);
    const pointsLaw = words.laws.findIndex((word) => word.takesPoints);
    const points = document.createElement('div');
    points.className = 'points';
    POINT_NAMES.forEach((name, i) => {
      const p = input('points', segment.points ? segment.points[i] : FIRST_POINTS[i], text.pointLabel(pointsLaw, name));
      const label = document.createElement('label');
      label.append(name, p);
      points.append(label);
    });
    const cells = [document.createElement('th'), kind, input('angle_deg', segment.angle_deg, text.angleLabel(null)),
                   input('lift', segment.lift, text.liftLabel(null)), document.createElement('div'),
                   document.createElement('div')];
    cells[0].scope = 'row';
    cells[4].append(law, points);
    for (const action of ['up', 'down', 'remove']) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = text.rowButtons[action];
      button.dataset.action = action;
      cells[5].append(button);
    }
    for (const content of cells) {
      const cell = content.tagName === 'TH' ? content : document.createElement('td');
      if (cell !== content)
        cell.append(content);
      row.append(cell);
    }
    const message = document.createElement('p');
    message.className = 'refusal';
    message.setAttribute('role', 'alert');
    message.hidden = true;
    row.cells[1].append(message);
    return row;
  }

  // Row numbers, the labels that name them, and which cells a row's kind and law use.
  function numberRows() {
    const swings = follower().swings;
    $('lift-heading').textContent = text.liftHeading(swings);
    Array.from($('segments').tBodies[0].rows).forEach((row, i) => {
      const n = i + 1;
      row.cells[0].textContent = String(n);
      const kind = row.querySelector('[data-field="kind"]');
      const still = !moves(kind.value);
      const law = row.querySelector('[data-field="law"]');
      kind.setAttribute('aria-label', text.kindLabel(n));
      row.querySelector('[data-field="angle_deg"]').setAttribute('aria-label', text.angleLabel(n));
      const lift = row.querySelector('[data-field="lift"]');
      lift.setAttribute('aria-label', text.liftLabel(n, swings));
      law.setAttribute('aria-label', text.lawLabel(n));
      lift.hidden = law.hidden = still;
      row.querySelector('.points').hidden = still || !takesPoints(Number(law.value));
      for (const button of row.querySelectorAll('button'))
        button.setAttribute('aria-label', text.rowButtonLabel(button.dataset.action, n));
    });
  }

  // The fields of the design keys the chosen follower takes; the rest are hidden and left out of the design.
  function showFollowerFields() {
    const keys = follower().keys;
    for (const field of document.querySelectorAll('#design-form [data-key]:not([data-running])'))
      field.closest('.field').hidden = !keys.includes(field.dataset.key);
    numberRows();
  }

  // A new row at the end of the program: a segment of a kind that does not move (a dwell), 10°.
  function addRow() {
    const still = words.segmentKinds.find((word) => !word.moves) || words.segmentKinds[0];
    $('segments').tBodies[0].append(segmentRow({ kind: still.name, angle_deg: 10 }));
    numberRows();
  }

  designer.form = { start, design, fill, numberRows, showFollowerFields, addRow, named, visible };
})(window.camDesigner = window.camDesigner || {});
