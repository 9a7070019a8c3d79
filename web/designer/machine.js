// The machine view: several designs on one shaft, each named and turned by its phase (cam i stands at its own angle
// Θ − phase_i of the machine angle Θ, degrees), the rules between their followers and the shaft's speed. Every
// change writes the machine file `camprofile machine` reads and runs that command in the page: the timing diagram
// (its SVG), the rules' smallest margins and whether they hold, the shaft's torque and flywheel shown here are the
// command's own. The machine file and the cams' tables for servo drives (--ecam-folder, one CSV a cam, together in
// one zip archive) are downloaded from the same command.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const TYPING_PAUSE_MS = 250;
  // Each rule kind's levels, by the machine file's keys; a new rule's levels.
  const RULE_LEVELS = { clearance: ['max_sum_mm'], keep_out: ['above_a_mm', 'above_b_mm'], before: [] };
  const NEW_LEVEL = '10';
  // The downloads' names; the e-cam tables' folder within the archive.
  const MACHINE_FILE_NAME = 'machine.json', ECAM_ARCHIVE = 'machine-ecam.zip', ECAM_FOLDER = 'ecam';

  // From the page's start-up: {good (its last good cam), changed (writes the address), encode, decode (base64url)}.
  let page = null;
  const designs = new Map();  // each cam's design text by its row's id
  let nextId = 1;             // a cam's id, which its rules keep through a rename
  let pending = 0;            // the run a pause in typing waits for
  let shownMachine = '';      // the machine file whose results are shown

  const cell = (row, field) => row.querySelector(`[data-field="${field}"]`);
  const camRows = () => Array.from($('machine-cams').tBodies[0].rows);
  const ruleRows = () => Array.from($('machine-rules').tBodies[0].rows);
  const camRow = (id) => camRows().find((row) => row.dataset.id === id);
  const nameOf = (id) => (camRow(id) ? cell(camRow(id), 'name').value : '');

  function element(tag, attributes = {}, ...children) {
    const made = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes))
      made.setAttribute(key, value);
    made.append(...children);
    return made;
  }
  function button(action, face) { return element('button', { type: 'button', 'data-action': action }, face); }
  // A button's name, read out and shown on hover.
  function named(made, name) {
    made.setAttribute('aria-label', name);
    made.title = name;
  }

  // ---- the machine file ----

  // The machine as `camprofile machine` reads it; numbers as typed (the command refuses a bad one by its key).
  function machineFile() {
    const value = designer.form.jsonValue;
    const machine = { name: $('machine-name').value };
    const speed = value($('machine-speed').value);
    if (speed !== null)
      machine.speed_rpm = speed;
    machine.cams = camRows().map((row) => {
      const cam = { name: cell(row, 'name').value };
      const phase = value(cell(row, 'phase_deg').value);
      if (phase !== null)
        cam.phase_deg = phase;
      cam.design = JSON.parse(designs.get(row.dataset.id));
      return cam;
    });
    machine.rules = ruleRows().map((row) => {
      const kind = cell(row, 'kind').value;
      const rule = { kind, a: nameOf(cell(row, 'a').value), b: nameOf(cell(row, 'b').value) };
      for (const key of RULE_LEVELS[kind])
        rule[key] = value(cell(row, key).value);
      return rule;
    });
    return machine;
  }

  // ---- the rows ----

  // A cam's row: its name and phase to edit, where its design came from, and its remove button.
  function addCam(name, phase, designText, origin) {
    const id = String(nextId++);
    designs.set(id, designText);
    const row = element('tr', { 'data-id': id },
                        element('td', {}, element('input', { 'data-field': 'name' })),
                        element('td', {}, element('input', { 'data-field': 'phase_deg', inputmode: 'decimal' })),
                        element('td', { class: 'machine-origin' }),
                        element('td', {}, button('replace', '↻'), ' ', button('remove', '✕')));
    row.dataset.origin = origin;
    cell(row, 'name').value = name;
    cell(row, 'phase_deg').value = phase === null || phase === undefined ? '' : String(phase);
    $('machine-cams').tBodies[0].append(row);
  }

  // The first of NAME, NAME 2, NAME 3... that no cam on the shaft has.
  function freeName(name) {
    const taken = camRows().map((row) => cell(row, 'name').value);
    let free = name;
    for (let k = 2; taken.includes(free); k++)
      free = `${name} ${k}`;
    return free;
  }

  // A rule's row: its kind, its two cams (by id), its levels, and the command's finding.
  function addRule(rule) {
    const kind = element('select', { 'data-field': 'kind' });
    for (const name of Object.keys(RULE_LEVELS))
      kind.add(new Option(name, name));
    kind.value = rule.kind;
    const levels = element('td', { class: 'machine-levels' });
    for (const key of Object.values(RULE_LEVELS).flat()) {
      const box = element('input', { 'data-field': key, inputmode: 'decimal' });
      box.value = rule[key] === undefined || rule[key] === null ? NEW_LEVEL : String(rule[key]);
      levels.append(element('label', {}, element('span'), box));
    }
    const row = element('tr', {}, element('td', {}, kind), element('td', {}, element('select', { 'data-field': 'a' })),
                        element('td', {}, element('select', { 'data-field': 'b' })), levels,
                        element('td', { class: 'machine-margin' }), element('td', { class: 'machine-holds' }),
                        element('td', {}, button('remove', '✕')));
    $('machine-rules').tBodies[0].append(row);
    choices(row, rule.a, rule.b);
  }

  // A rule row's cam choices, by id, named as the cams are now; `a` and `b` the ids chosen (else as they were).
  function choices(row, a = cell(row, 'a').value, b = cell(row, 'b').value) {
    for (const [field, id] of [['a', a], ['b', b]]) {
      const select = cell(row, field);
      select.replaceChildren(...camRows().map((r) => new Option(cell(r, 'name').value, r.dataset.id)));
      select.value = id;
    }
  }

  // Every row's labels and choices in the page's language, and which levels its kind takes.
  function relabelRows() {
    const text = designer.text.machine;
    camRows().forEach((row, i) => {
      cell(row, 'name').setAttribute('aria-label', text.nameLabel(i + 1));
      cell(row, 'phase_deg').setAttribute('aria-label', text.phaseLabel(i + 1));
      const origin = row.dataset.origin === 'current' ? text.current
        : row.dataset.origin ? designer.text.pinned(row.dataset.origin) : '';
      const follower = JSON.parse(designs.get(row.dataset.id)).follower;
      row.querySelector('.machine-origin').textContent = [origin, designer.text.followers[follower] || follower]
        .filter(Boolean).join(designer.text.listSeparator);
      named(row.querySelector('[data-action="replace"]'), text.replaceCam(i + 1));
      named(row.querySelector('[data-action="remove"]'), text.removeCam(i + 1));
    });
    ruleRows().forEach((row, i) => {
      const kind = cell(row, 'kind');
      for (const option of kind.options)
        option.text = text.ruleKinds[option.value];
      for (const field of ['kind', 'a', 'b'])
        cell(row, field).setAttribute('aria-label', text.ruleLabel(i + 1, text.ruleFields[field]));
      for (const box of row.querySelectorAll('.machine-levels input')) {
        box.closest('label').hidden = !RULE_LEVELS[kind.value].includes(box.dataset.field);
        box.previousSibling.textContent = text.levels[box.dataset.field];
        box.setAttribute('aria-label', text.ruleLabel(i + 1, text.levels[box.dataset.field]));
      }
      named(row.querySelector('[data-action]'), text.removeRule(i + 1));
    });
    $('machine-cams').hidden = !camRows().length;
    $('machine-rules').hidden = !ruleRows().length;
    $('machine-files').hidden = !camRows().length;
    $('machine-empty').hidden = camRows().length > 0;
  }

  // ---- running the machine ----

  function perDegree() { const good = page.good(); return String(good ? good.perDegree : 10); }

  // The e-cam options as typed: an empty field is an option not given.
  function ecamOptions() {
    const given = [];
    for (const option of ['--ecam-points', '--ecam-tolerance']) {
      const typed = $(`machine${option.slice(1)}`).value.trim();
      if (typed !== '')
        given.push(option, typed);
    }
    return given;
  }

  // Runs the machine with the files of `outputs`; on a refusal shows its message, marks the field it names and
  // leaves the last accepted machine shown; the result, or null when refused.
  function runMachine(outputs, extra = []) {
    const text = JSON.stringify(machineFile(), null, 2) + '\n';
    const fluctuation = $('machine-fluctuation').value.trim();
    const args = ['--json', '--per-degree', perDegree(), ...(fluctuation ? ['--speed-fluctuation', fluctuation] : []),
                  ...extra];
    const result = designer.engine.runMachine(text, args, outputs);
    for (const marked of document.querySelectorAll('#machine-view [aria-invalid]'))
      marked.removeAttribute('aria-invalid');
    $('machine-message').hidden = result.status === 0;
    if (result.status === 0) {
      result.text = text;
      return result;
    }
    // The sentence alone, in the page's language (the cams' names it quotes included), beside the marked field.
    const refusal = designer.refusals.refusalOf(result.err);
    $('machine-message').textContent = refusal.message;
    const field = fieldOf(refusal);
    if (field)
      field.setAttribute('aria-invalid', 'true');
    return null;
  }

  // The field a machine's refusal names: a cam's or rule's by its key (cams[1].phase_deg, rules[0].max_sum_mm), the
  // speed, or an option's field.
  function fieldOf(refusal) {
    const key = /^(cams|rules)\[(\d+)\](?:\.(\w+))?/.exec(refusal.key || '');
    if (key) {
      const row = (key[1] === 'cams' ? camRows() : ruleRows())[Number(key[2])];
      return row ? cell(row, key[3] === 'design' || !key[3] ? 'name' : key[3]) : null;
    }
    const ids = { speed_rpm: 'machine-speed', name: 'machine-name', '--speed-fluctuation': 'machine-fluctuation',
                  '--ecam-points': 'machine-ecam-points', '--ecam-tolerance': 'machine-ecam-tolerance' };
    return $(ids[refusal.key] || ids[refusal.option] || '') || null;
  }

  // Runs the machine on the shaft and shows what the command found; the address follows. The view's data-state
  // says how the last run ended (empty, ready, refused), its data-runs counts the runs.
  function update() {
    clearTimeout(pending);
    relabelRows();
    page.changed();
    const view = $('machine-view');
    const result = camRows().length ? runMachine({ '--timing': 'timing.svg' }) : null;
    if (result) {
      shownMachine = result.text;
      show(JSON.parse(result.out), new TextDecoder().decode(result.files['timing.svg']));
    } else if (!camRows().length) {
      $('machine-message').hidden = true;
      $('timing').replaceChildren();
      $('machine-results').hidden = true;
      shownMachine = '';
    }
    view.dataset.state = result ? 'ready' : camRows().length ? 'refused' : 'empty';
    view.dataset.runs = String(Number(view.dataset.runs || 0) + 1);
  }
  function scheduleUpdate() {
    clearTimeout(pending);
    pending = setTimeout(update, TYPING_PAUSE_MS);
  }

  // The timing diagram, each rule's finding in its row, the warnings and the shaft.
  function show(report, svg) {
    const text = designer.text.machine, n = text.number, at = designer.text.at;
    const template = document.createElement('template');
    template.innerHTML = svg.replace(/^<\?xml[^>]*>\s*/, '');
    const picture = template.content.querySelector('svg');
    picture.removeAttribute('width');
    picture.removeAttribute('height');
    picture.setAttribute('role', 'img');
    picture.setAttribute('aria-label', text.timing);
    $('timing').replaceChildren(picture);
    ruleRows().forEach((row, i) => {
      const rule = report.rules[i];
      const unit = rule.kind === 'before' ? '°' : '';
      const stretches = rule.violations.map((v) => designer.text.stretch(v.from_deg, v.to_deg));
      row.querySelector('.machine-margin').textContent = `${n(rule.smallest_margin)}${unit} ${at(rule.at_deg)}`;
      row.querySelector('.machine-holds').textContent = rule.holds ? text.holds
        : text.broken(stretches.join(designer.text.listSeparator));
      row.dataset.holds = String(rule.holds);
    });
    $('machine-warnings').replaceChildren(...report.warnings.map((warning) => element('li', {}, warning)));
    const shaft = report.shaft;
    const flywheel = shaft && shaft.flywheel_inertia_kg_m2;
    const rows = !shaft ? [] : [[text.shaft.peak, `${n(shaft.peak_torque_Nm)} N·m ${at(shaft.peak_at_deg)}`],
      [text.shaft.mean, `${n(shaft.mean_torque_Nm)} N·m`], [text.shaft.rms, `${n(shaft.rms_torque_Nm)} N·m`],
      [text.shaft.energy, `${n(shaft.energy_fluctuation_J)} J`],
      ...(flywheel === null ? [] : [[text.shaft.flywheel, `${n(flywheel)} kg·m²`]])];
    $('machine-shaft').replaceChildren(...rows.map(([name, value]) => element(
      'tr', {}, element('th', { scope: 'row' }, name), element('td', {}, value))));
    $('machine-no-speed').hidden = Boolean(shaft);
    $('machine-no-fluctuation').hidden = !shaft || flywheel !== null;
    $('machine-results').hidden = false;
  }

  // ---- downloads ----

  function save(name, bytes) {
    const blob = new Blob([bytes], { type: 'application/octet-stream' });
    const link = element('a', { download: name, href: URL.createObjectURL(blob) });
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // The machine file as the command accepted it, or every cam's table for a servo drive in one zip archive.
  function download(what) {
    if (!camRows().length)
      return;
    const result = what === 'machine' ? runMachine({})
      : runMachine({ '--ecam-folder': ECAM_FOLDER + '/' }, ecamOptions());
    if (result)
      save(...(what === 'machine' ? [MACHINE_FILE_NAME, new TextEncoder().encode(result.text)]
                                  : [ECAM_ARCHIVE, zipOf(result.files)]));
  }

  // A zip archive of `files` ({path: bytes}), stored as they are (method 0), names in UTF-8: the command's folder as
  // one download. Its layout: a local header before each file, then the central directory, then its end record.
  const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++)
      c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  function crc32(bytes) {
    let c = ~0;
    for (const b of bytes)
      c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
    return ~c >>> 0;
  }
  function zipOf(files) {
    const parts = [], directory = [];
    let offset = 0;
    // Little-endian fields of 2 and 4 bytes; 0x21 is the date 1980-01-01, 0x800 the flag of UTF-8 names.
    const record = (fields) => {
      const bytes = new Uint8Array(fields.reduce((size, [width]) => size + width, 0));
      const view = new DataView(bytes.buffer);
      let at = 0;
      for (const [width, value] of fields) {
        if (width === 2) view.setUint16(at, value, true);
        else view.setUint32(at, value, true);
        at += width;
      }
      return bytes;
    };
    for (const [path, data] of Object.entries(files)) {
      const name = new TextEncoder().encode(path);
      const common = [[2, 20], [2, 0x800], [2, 0], [2, 0], [2, 0x21], [4, crc32(data)], [4, data.length],
                      [4, data.length], [2, name.length], [2, 0]];
      parts.push(record([[4, 0x04034b50], ...common]), name, data);
      directory.push(record([[4, 0x02014b50], [2, 20], ...common, [2, 0], [2, 0], [2, 0], [4, 0], [4, offset]]), name);
      offset += 30 + name.length + data.length;
    }
    const size = directory.reduce((total, bytes) => total + bytes.length, 0);
    const count = Object.keys(files).length;
    return new Blob([...parts, ...directory, record([[4, 0x06054b50], [2, 0], [2, 0], [2, count], [2, count], [4, size],
                                                     [4, offset], [2, 0]])]);
  }

  // ---- the address ----

  // The machine's part of the address: its file in base64url, none without cams.
  function addressParts() {
    return camRows().length ? [`machine=${page.encode(JSON.stringify(machineFile()))}`] : [];
  }
  // Puts the machine in the address's part on the shaft, if it is not the one shown; a part that does not read
  // as a machine file leaves the shaft empty.
  function openAddress(part) {
    if ((camRows().length ? page.encode(JSON.stringify(machineFile())) : undefined) === part)
      return;
    camRows().forEach((row) => row.remove());
    ruleRows().forEach((row) => row.remove());
    designs.clear();
    try {
      const machine = part ? JSON.parse(page.decode(part)) : { cams: [] };
      if (!Array.isArray(machine.cams) || !machine.cams.every((cam) => cam && cam.design instanceof Object))
        throw new Error('not a machine file of designs inline');
      $('machine-name').value = machine.name ?? designer.text.machine.defaultName;
      $('machine-speed').value = machine.speed_rpm ?? '';
      for (const cam of machine.cams)
        addCam(cam.name, cam.phase_deg, JSON.stringify(cam.design, null, 2) + '\n', '');
      const id = (name) => camRows().find((row) => cell(row, 'name').value === name)?.dataset.id;
      for (const rule of machine.rules || [])
        addRule({ ...rule, a: id(rule.a), b: id(rule.b) });
    } catch (e) {
      camRows().forEach((row) => row.remove());
      ruleRows().forEach((row) => row.remove());
    }
    update();
  }

  // ---- events ----

  function wire() {
    $('machine-add-current').addEventListener('click', () => {
      const good = page.good();
      if (good) {
        addCam(freeName(designer.text.machine.camName), 0, good.designText, 'current');
        update();
      }
    });
    $('machine-add-kept').addEventListener('click', () => {
      const kept = designer.compare.kept();
      kept.forEach((pin, i) => addCam(freeName(pin.letter), Math.round(360 * i / kept.length), pin.designText,
                                      pin.letter));
      update();
    });
    $('machine-add-rule').addEventListener('click', () => {
      const ids = camRows().map((row) => row.dataset.id);
      addRule({ kind: 'clearance', a: ids[0], b: ids[1] || ids[0] });
      update();
    });
    const view = $('machine-view');
    view.addEventListener('click', (event) => {
      const clicked = event.target.closest('[data-action]');
      const row = clicked && clicked.closest('tr');
      if (!clicked)
        return;
      // A cam given the form's design as it is now, in place of its own.
      if (clicked.dataset.action === 'replace') {
        if (page.good()) {
          designs.set(row.dataset.id, page.good().designText);
          row.dataset.origin = 'current';
          update();
        }
        return;
      }
      if (row.dataset.id) {
        designs.delete(row.dataset.id);
        // The rules between it and another go with it.
        ruleRows().filter((r) => [cell(r, 'a').value, cell(r, 'b').value].includes(row.dataset.id))
          .forEach((r) => r.remove());
      }
      row.remove();
      ruleRows().forEach((r) => choices(r));
      update();
    });
    // The e-cam fields belong to the download only.
    const ofTheMachine = (target) => !target.id.startsWith('machine-ecam');
    view.addEventListener('input', (event) => {
      if (event.target.dataset.field === 'name')
        ruleRows().forEach((r) => choices(r));
      if (ofTheMachine(event.target) && event.target.tagName === 'INPUT')
        scheduleUpdate();
    });
    view.addEventListener('change', (event) => {
      if (ofTheMachine(event.target))
        update();
    });
    for (const button of view.querySelectorAll('[data-machine-download]'))
      button.addEventListener('click', () => download(button.dataset.machineDownload));
  }

  // Shows the view where this camprofile has the machine command; `hooks` from the page's start-up.
  function start(hooks) {
    page = hooks;
    $('machine-view').hidden = !designer.engine.hasCommand('machine');
    $('machine-name').value = designer.text.machine.defaultName;
    wire();
    relabelRows();
  }

  // The rows' texts and the command's findings again in the language now shown.
  function relabel() {
    if (page)
      update();
  }

  designer.machine = { start, relabel, addressParts, openAddress, file: () => shownMachine };
})(window.camDesigner = window.camDesigner || {});
