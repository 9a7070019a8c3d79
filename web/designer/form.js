// The design form: its choices built from the engine's words, the program's rows, and the design object as
// `camprofile cam --design` reads it, taken from the form and put back into it.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // A new row's law.
  const NEW_ROW_LAW = 'cycloid';
  // The numbers some laws take besides the lift: law 7's points (TA, SA, TB, SB) and the sine-constant-cosine
  // shape (B, C); each with its row field and design key, the engine's word that says which law takes them, a
  // new row's values, its box's class and the texts' label.
  const LAW_NUMBERS = [
    { field: 'points', key: 'points', takes: 'takesPoints', names: ['TA', 'SA', 'TB', 'SB'], shown: 'pointNames',
      first: [0.25, 0.2, 0.75, 0.8], className: 'points', label: 'pointLabel' },
    { field: 'shape', key: 'scca', takes: 'takesShape', names: ['B', 'C'], first: [0.25, 0.25],
      className: 'points shape', label: 'shapeLabel' },
  ];
  // A row's kind that is typed in the command line's segment grammar (poly, cv and what comes later).
  const TYPED = 'typed';

  let words = null;          // the engine's words: {laws, followers, segmentKinds, turns, camKinds}

  // The word of the list named `name`; the list's first for a name it does not hold.
  function named(list, name) { return list.find((word) => word.name === name) || list[0]; }
  // The follower chosen in the form, as the engine describes it.
  function follower() { return named(words.followers, $('follower').value); }
  // The kind of cam chosen in the form: its name and the followers it drives, each with the design keys it takes.
  function camKind() { return named(words.camKinds, $('cam').value); }
  // The design keys of the chosen kind and follower.
  function designKeys() { return named(camKind().followers, $('follower').value).keys; }
  // Whether an element belongs to another kind of cam than the chosen one (its data-kind names the one it is of).
  function ofOtherKind(element) { return Boolean(element.dataset.kind) && element.dataset.kind !== $('cam').value; }
  function moves(kind) { return named(words.segmentKinds, kind).moves; }
  function takes(law, numbers) { return Boolean(words.laws[law] && words.laws[law][numbers.takes]); }
  // The law that takes these numbers, for their labels.
  function lawTaking(numbers) { return words.laws.findIndex((word) => word[numbers.takes]); }
  // A row's boxes of these numbers.
  function numberBoxes(row, numbers) { return row.querySelectorAll(`[data-field="${numbers.field}"]`); }
  // A number's name as the page's language writes it (law 7's points as the console's Ta, Sa, Tb, Sb in Japanese).
  function numberName(numbers, i) { return numbers.shown ? designer.text[numbers.shown][i] : numbers.names[i]; }

  function options(select, list, shown) {
    const value = select.value;
    select.replaceChildren(...list.map((word) => new Option(shown[word.name] || word.name, word.name)));
    if (value)
      select.value = value;
  }

  // The form's choices from the engine's words: the followers those the chosen kind of cam drives.
  function start(engineWords) {
    words = engineWords;
    options($('cam'), words.camKinds, designer.text.camKinds);
    followerChoices();
    options($('turn'), words.turns, designer.text.turns);
  }
  // A follower the kind does not drive gives way to its first.
  function followerChoices() {
    options($('follower'), camKind().followers, designer.text.followers);
    if ($('follower').selectedIndex < 0)
      $('follower').selectedIndex = 0;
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
      for (const numbers of LAW_NUMBERS)
        numberBoxes(row, numbers).forEach((p, i) => {
          p.setAttribute('aria-label', text[numbers.label](lawTaking(numbers), numberName(numbers, i)));
          p.parentElement.firstChild.textContent = numberName(numbers, i);
        });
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
  // Whether the form's cam is grooved: the switch is on and shown (its follower is a roller).
  function grooved() { return visible($('groove')) && $('groove').checked; }
  // The form's value fields (the groove's switch is not one); the kind of cam among them.
  function valueFields() { return document.querySelectorAll('#design-form [data-key]:not([type="checkbox"])'); }
  // A field's design key for the chosen follower: the oscillating arm's spring, preload and load are torques.
  function keyOf(field) { return (follower().swings && field.dataset.armKey) || field.dataset.key; }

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
        for (const numbers of LAW_NUMBERS.filter((n) => takes(law, n)))
          numberBoxes(row, numbers).forEach((p) => words.push(p.value.trim()));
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
    damping_ratio: '--damping', arm_inertia_kg_m2: '--arm-inertia', clearance_mm: '--groove-clearance',
    rim_mm: '--rim', depth_mm: '--groove-depth', cam: '--cam', radius_mm: '--barrel-radius',
    groove_depth_mm: '--groove-depth', length_mm: '--barrel-length',
  };

  // The form's field that the command-line option stands for (the groove's switch for --groove), or null.
  function fieldOfOption(option) {
    return option === '--groove' ? $('groove')
      : Array.from(valueFields()).find((f) => KEY_OPTIONS[f.dataset.key] === option && visible(f)) || null;
  }

  // The cam as command-line arguments when a row is typed (every row a --segment, every field its option), else
  // null: the design object then says it all.
  function commandLine() {
    const typed = typedSegments();
    if (!typed)
      return null;
    const args = typed.flatMap((segment) => ['--segment', segment]);
    for (const input of valueFields())
      if (visible(input) && input.value.trim() !== '')
        args.push(KEY_OPTIONS[input.dataset.key], input.value.trim());
    return grooved() ? [...args, '--groove'] : args;
  }

  // The design object of the form, in the command's key order, the running inputs, a grooved cam's track and a
  // barrel's cylinder in their own objects; hidden fields and empty running, groove and barrel fields are left out
  // (the command's defaults hold), and the kind of cam where the kind's design has that key (a disk's has none).
  // Typed rows are left out: the page runs those as the command line (typedSegments).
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
        for (const numbers of LAW_NUMBERS.filter((n) => takes(segment.law, n)))
          segment[numbers.key] = Array.from(numberBoxes(row, numbers), (p) => jsonValue(p.value));
      }
      result.segments.push(segment);
    }
    const within = { running: {}, groove: {}, barrel: {} };
    for (const input of valueFields()) {
      if (!visible(input) || (input.id === 'cam' && !designKeys().includes('cam')))
        continue;
      const value = input.tagName === 'SELECT' ? input.value : jsonValue(input.value);
      if (value !== null)
        (input.dataset.in ? within[input.dataset.in] : result)[keyOf(input)] = value;
    }
    if (Object.keys(within.running).length)
      result.running = within.running;
    if (grooved())
      result.groove = within.groove;
    if (designKeys().includes('barrel'))
      result.barrel = within.barrel;
    return result;
  }

  // Fills the form from a design object as the command gives it back (its report's "design").
  function fill(given) {
    const tbody = $('segments').tBodies[0];
    tbody.replaceChildren();
    for (const segment of given.segments)
      tbody.append(segmentRow(segment));
    numberRows();
    $('groove').checked = Boolean(given.groove);
    $('cam').value = given.cam || words.camKinds[0].name;
    followerChoices();
    for (const input of valueFields()) {
      const value = (input.dataset.in ? given[input.dataset.in] || {} : given)[keyOf(input)];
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
    // Each law's own numbers in a box of labelled fields, shown when the row's law takes them.
    const boxes = LAW_NUMBERS.map((numbers) => {
      const box = document.createElement('div');
      box.className = numbers.className;
      const given = segment[numbers.key] || numbers.first;
      numbers.names.forEach((_, i) => {
        const label = document.createElement('label');
        const name = numberName(numbers, i);
        label.append(name, input(numbers.field, given[i], designer.text[numbers.label](lawTaking(numbers), name)));
        box.append(label);
      });
      return box;
    });
    const typed = input('typed', segment.typed, designer.text.segmentTextLabel(null));
    typed.inputMode = 'text';
    typed.className = 'typed';
    const cells = [document.createElement('th'), kind, input('angle_deg', segment.angle_deg, designer.text.angleLabel(null)),
                   input('lift', segment.lift, designer.text.liftLabel(null)), document.createElement('div'),
                   document.createElement('div')];
    cells[0].scope = 'row';
    cells[4].append(law, ...boxes, typed);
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
      for (const numbers of LAW_NUMBERS)
        numberBoxes(row, numbers)[0].closest('div').hidden = still || !takes(Number(law.value), numbers);
      const typed = row.querySelector('[data-field="typed"]');
      typed.hidden = !isTyped;
      typed.setAttribute('aria-label', designer.text.segmentTextLabel(n));
      row.querySelector('[data-field="angle_deg"]').hidden = isTyped;
      for (const button of row.querySelectorAll('button'))
        button.setAttribute('aria-label', designer.text.rowButtonLabel(button.dataset.action, n));
    });
  }

  // The fields of the design keys the chosen follower takes; the rest are hidden and left out of the design. A
  // roller may run in a groove (where this camprofile has them): the track's fields then, and no spring. The
  // running inputs are the translating follower's or the arm's (its inertia; spring, preload and load as
  // torques, labelled so), each where this camprofile has it.
  function showFollowerFields() {
    followerChoices();
    const { roller, swings } = follower(), keys = designKeys();
    const camFields = '#design-form [data-key]:not([data-in]):not([type="checkbox"]):not(#cam)';
    for (const field of document.querySelectorAll(camFields))
      field.closest('.field').hidden = !keys.includes(field.dataset.key);
    $('groove-fields').hidden = !roller || !designer.engine.has('--groove') || ofOtherKind($('groove-fields'));
    $('barrel-fields').hidden = ofOtherKind($('barrel-fields'));
    // The files and fields of one kind of cam, and the names a barrel gives the profile's files (its development).
    for (const element of document.querySelectorAll('#files [data-kind], #solid'))
      (element.closest('.field') || element).hidden = ofOtherKind(element) || 'absent' in element.dataset;
    for (const element of document.querySelectorAll('[data-barrel-text]')) {
      element.dataset.diskText = element.dataset.diskText || element.dataset.text;
      element.dataset.text = $('cam').value === 'barrel' ? element.dataset.barrelText : element.dataset.diskText;
      element.textContent = designer.text.markup[element.dataset.text];
    }
    const noSpring = grooved();
    for (const field of document.querySelectorAll('[data-in="groove"]'))
      field.closest('.field').hidden = !noSpring;
    for (const field of document.querySelectorAll('[data-in="running"]')) {
      const { needs, follower: only } = field.dataset;
      field.closest('.field').hidden = (needs && !designer.engine.has(needs)) || ofOtherKind(field) ||
        (only && (only === 'arm') !== swings) || (noSpring && field.hasAttribute('data-spring'));
      const label = field.labels[0];
      label.dataset.text = keyOf(field);
      label.textContent = designer.text.markup[label.dataset.text];
    }
    $('groove-note').hidden = !noSpring;
    numberRows();
  }

  // A new row at the end of the program: a segment of a kind that does not move (a dwell), 10°.
  function addRow() {
    const still = words.segmentKinds.find((word) => !word.moves) || words.segmentKinds[0];
    $('segments').tBodies[0].append(segmentRow({ kind: still.name, angle_deg: 10 }));
    numberRows();
  }

  designer.form = { start, relabel, design, commandLine, fieldOfOption, fill, numberRows, showFollowerFields, addRow,
                    named, visible, jsonValue, ofOtherKind };
})(window.camDesigner = window.camDesigner || {});
