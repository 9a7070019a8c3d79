// The design form: its choices built from the engine's words, the program's rows, and the design object as
// `camprofile cam --design` reads it, taken from the form and put back into it.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // A new row's law, and the points a law that takes them starts with (TA, SA, TB, SB).
  const NEW_ROW_LAW = 'cycloid';
  const POINT_NAMES = ['TA', 'SA', 'TB', 'SB'];
  const FIRST_POINTS = [0.25, 0.2, 0.75, 0.8];
  // The shape B, C of a law that takes one (sine-constant-cosine), and a new row's.
  const SHAPE_NAMES = ['B', 'C'];
  const FIRST_SHAPE = [0.25, 0.25];
  // A row's kind that is typed in the command line's segment grammar (poly, cv and what comes later).
  const TYPED = 'typed';

  let words = null;          // the engine's words: {laws, followers, segmentKinds, turns}

  // The word of the list named `name`; the list's first for a name it does not hold.
  function named(list, name) { return list.find((word) => word.name === name) || list[0]; }
  // The follower chosen in the form, as the engine describes it.
  function follower() { return named(words.followers, $('follower').value); }
  function moves(kind) { return named(words.segmentKinds, kind).moves; }
  function takesPoints(law) { return Boolean(words.laws[law] && words.laws[law].takesPoints); }
  function takesShape(law) { return Boolean(words.laws[law] && words.laws[law].takesShape); }

  function options(select, list, shown) {
    const value = select.value;
    select.replaceChildren(...list.map((word) => new Option(shown[word.name] || word.name, word.name)));
    if (value)
      select.value = value;
  }

  // The form's choices from the engine's words.
  function start(engineWords) {
    words = engineWords;
    options($('follower'), words.followers, designer.text.followers);
    options($('turn'), words.turns, designer.text.turns);
  }

  // The choices' and rows' texts again, in the language now shown; the values stay.
  function relabel() {
    start(words);
    const text = designer.text;
    for (const row of $('segments').tBodies[0].rows) {
      for (const option of row.querySelector('[data-field="kind"]').options)
        option.text = option.value === TYPED ? text.typedKind : text.kinds[option.value] || option.value;
      for (const option of row.querySelector('[data-field="law"]').options) {
        const word = words.laws[Number(option.value)];
        option.text = text.law(option.value, text.lawNames[word.name] || word.name);
        option.title = text.lawNames[word.name] || word.title;
      }
      const pointsLaw = words.laws.findIndex((word) => word.takesPoints);
      row.querySelectorAll('[data-field="points"]').forEach((p, i) => p.setAttribute('aria-label',
                                                                  text.pointLabel(pointsLaw, POINT_NAMES[i])));
      const shapeLaw = words.laws.findIndex((word) => word.takesShape);
      row.querySelectorAll('[data-field="shape"]').forEach((p, i) => p.setAttribute('aria-label',
                                                                  text.shapeLabel(shapeLaw, SHAPE_NAMES[i])));
    }
    numberRows();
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

  // The segments typed in the command line's grammar, one a row, or null when every row is a form row.
  function typedSegments() {
    const rows = Array.from($('segments').tBodies[0].rows);
    if (!rows.some((row) => row.querySelector('[data-field="kind"]').value === TYPED))
      return null;
    return rows.map((row) => {
      const cell = (field) => row.querySelector(`[data-field="${field}"]`);
      const kind = cell('kind').value;
      if (kind === TYPED)
        return cell('typed').value.trim();
      const words = [kind, cell('angle_deg').value.trim()];
      if (moves(kind)) {
        const law = Number(cell('law').value);
        words.push(cell('lift').value.trim(), String(law));
        if (takesPoints(law))
          row.querySelectorAll('[data-field="points"]').forEach((p) => words.push(p.value.trim()));
        if (takesShape(law))
          row.querySelectorAll('[data-field="shape"]').forEach((p) => words.push(p.value.trim()));
      }
      return words.join(',');
    });
  }

  // The command line's option for each design key, for a program with typed rows.
  const KEY_OPTIONS = {
    base_radius: '--base-radius', follower: '--follower', roller_radius: '--roller-radius', offset: '--offset',
    pivot_distance: '--pivot-distance', arm_length: '--arm-length', turn: '--turn',
    max_pressure_angle_limit_deg: '--max-pressure-angle', speed_rpm: '--speed', mass_kg: '--mass',
    spring_rate_N_mm: '--spring-rate', preload_N: '--preload', load_N: '--load', cam_width_mm: '--cam-width',
    youngs_modulus_GPa: '--youngs-modulus', poisson: '--poisson', stiffness_N_mm: '--stiffness',
    damping_ratio: '--damping',
  };

  // The cam as command-line arguments when a row is typed (every row a --segment, every field its option), else
  // null: the design object then says it all.
  function commandLine() {
    const typed = typedSegments();
    if (!typed)
      return null;
    const args = typed.flatMap((segment) => ['--segment', segment]);
    for (const input of document.querySelectorAll('#design-form [data-key]'))
      if (visible(input) && input.value.trim() !== '')
        args.push(KEY_OPTIONS[input.dataset.key], input.value.trim());
    return args;
  }

  // The design object of the form, in the command's key order, the running inputs in their own object; hidden
  // fields and empty running fields are left out (the command's defaults hold). Typed rows are left out: the
  // page runs those as the command line (typedSegments).
  function design() {
    const result = { segments: [] };
    for (const row of $('segments').tBodies[0].rows) {
      const cell = (field) => row.querySelector(`[data-field="${field}"]`);
      const kind = cell('kind').value;
      if (kind === TYPED)
        continue;
      const segment = { kind, angle_deg: jsonValue(cell('angle_deg').value) };
      if (moves(kind)) {
        segment.lift = jsonValue(cell('lift').value);
        segment.law = Number(cell('law').value);
        if (takesPoints(segment.law))
          segment.points = Array.from(row.querySelectorAll('[data-field="points"]'), (p) => jsonValue(p.value));
        if (takesShape(segment.law))
          segment.scca = Array.from(row.querySelectorAll('[data-field="shape"]'), (p) => jsonValue(p.value));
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
      const shown = designer.text.lawNames[word.name];
      const option = new Option(designer.text.law(number, shown || word.name), String(number));
      option.title = shown || word.title;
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
    options(kind, words.segmentKinds, designer.text.kinds);
    kind.add(new Option(designer.text.typedKind, TYPED));
    kind.value = segment.typed !== undefined ? TYPED : segment.kind;
    const newLaw = words.laws.findIndex((word) => word.name === NEW_ROW_LAW);
    const law = lawSelect(segment.law === null || segment.law === undefined ? Math.max(newLaw, 0) : segment.law);
    const pointsLaw = words.laws.findIndex((word) => word.takesPoints);
    const points = document.createElement('div');
    points.className = 'points';
    POINT_NAMES.forEach((name, i) => {
      const p = input('points', segment.points ? segment.points[i] : FIRST_POINTS[i], designer.text.pointLabel(pointsLaw, name));
      const label = document.createElement('label');
      label.append(name, p);
      points.append(label);
    });
    const shapeLaw = words.laws.findIndex((word) => word.takesShape);
    const shape = document.createElement('div');
    shape.className = 'points shape';
    SHAPE_NAMES.forEach((name, i) => {
      const p = input('shape', segment.scca ? segment.scca[i] : FIRST_SHAPE[i], designer.text.shapeLabel(shapeLaw, name));
      const label = document.createElement('label');
      label.append(name, p);
      shape.append(label);
    });
    const typed = input('typed', segment.typed, designer.text.segmentTextLabel(null));
    typed.inputMode = 'text';
    typed.className = 'typed';
    const cells = [document.createElement('th'), kind, input('angle_deg', segment.angle_deg, designer.text.angleLabel(null)),
                   input('lift', segment.lift, designer.text.liftLabel(null)), document.createElement('div'),
                   document.createElement('div')];
    cells[0].scope = 'row';
    cells[4].append(law, points, shape, typed);
    for (const action of ['up', 'down', 'remove']) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = designer.text.rowButtons[action];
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
    $('lift-heading').textContent = designer.text.liftHeading(swings);
    Array.from($('segments').tBodies[0].rows).forEach((row, i) => {
      const n = i + 1;
      row.cells[0].textContent = String(n);
      const kind = row.querySelector('[data-field="kind"]');
      const isTyped = kind.value === TYPED;
      const still = isTyped || !moves(kind.value);
      const law = row.querySelector('[data-field="law"]');
      kind.setAttribute('aria-label', designer.text.kindLabel(n));
      row.querySelector('[data-field="angle_deg"]').setAttribute('aria-label', designer.text.angleLabel(n));
      const lift = row.querySelector('[data-field="lift"]');
      lift.setAttribute('aria-label', designer.text.liftLabel(n, swings));
      law.setAttribute('aria-label', designer.text.lawLabel(n));
      lift.hidden = law.hidden = still;
      row.querySelector('.points').hidden = still || !takesPoints(Number(law.value));
      row.querySelector('.shape').hidden = still || !takesShape(Number(law.value));
      const typed = row.querySelector('[data-field="typed"]');
      typed.hidden = !isTyped;
      typed.setAttribute('aria-label', designer.text.segmentTextLabel(n));
      row.querySelector('[data-field="angle_deg"]').hidden = isTyped;
      for (const button of row.querySelectorAll('button'))
        button.setAttribute('aria-label', designer.text.rowButtonLabel(button.dataset.action, n));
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

  designer.form = { start, relabel, design, commandLine, fill, numberRows, showFollowerFields, addRow, named, visible };
})(window.camDesigner = window.camDesigner || {});
