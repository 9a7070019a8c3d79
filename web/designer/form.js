// The design form: its choices built from the engine's words, the program's rows (a spline's constraints and a
// table's points in small tables of their own, which take rows pasted from a spreadsheet), and the design object as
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

  let words = null;          // the engine's words: {laws, followers, segmentKinds, turns, camKinds, splineOrders}
  let shownLift = () => null;  // the shown cam's lift at the fraction x of segment i (i, x), or null
  // The points' columns of a spline's constraints and of a table, each by its design key; a new table's places.
  const POINT_PARTS = { constraints: ['at', 's', 'v', 'a'], table: ['x', 's'] };
  const NEW_TABLE_PLACES = [0, 0.25, 0.5, 0.75, 1];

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
  // What a kind's row takes besides its angle: a law with its lift, a spline's END, order and constraints, a
  // table's points and fit ('constraints', 'table' or null), as the engine's words say.
  function takesLaw(kind) { return Boolean(named(words.segmentKinds, kind).law); }
  function pointsOf(kind) { return named(words.segmentKinds, kind).points || null; }
  // A row's box of points of this kind ('constraints' or 'table'), the rows of its table and their cells.
  function pointBox(row, points) { return row.querySelector(`.segment-points[data-points="${points}"]`); }
  function pointRows(box) { return Array.from(box.querySelector('tbody').rows); }
  function pointCell(tr, part) { return tr.querySelector(`[data-part="${part}"]`); }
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

  // The form's choices from the engine's words, the followers those the chosen kind of cam drives; `liftOf(i, x)`,
  // the shown cam's lift at the fraction x of segment i (or null), for new points on the curve as it is.
  function start(engineWords, liftOf) {
    words = engineWords;
    if (liftOf)
      shownLift = liftOf;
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

  // The points of a row's box as typed (trimmed texts in the columns' order), blank rows left out.
  function typedPoints(row, points) {
    return pointRows(pointBox(row, points))
      .map((tr) => POINT_PARTS[points].map((part) => pointCell(tr, part).value.trim()))
      .filter((values) => values.some((v) => v !== ''));
  }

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
      if (takesLaw(kind)) {
        const law = Number(cell('law').value);
        words.push(cell('lift').value.trim(), String(law));
        for (const numbers of LAW_NUMBERS.filter((n) => takes(law, n)))
          numberBoxes(row, numbers).forEach((p) => words.push(p.value.trim()));
      } else if (pointsOf(kind) === 'constraints') {
        words.push(cell('lift').value.trim(), `order=${cell('order').value}`,
                   ...typedPoints(row, 'constraints').map((c) => `at=${c.join(':').replace(/:+$/, '')}`));
      } else if (pointsOf(kind) === 'table') {
        // The command line reads a table from a file: the rows as CSV in the engine's files.
        const box = pointBox(row, 'table'), x = cell('x').value;
        const csv = [x === 'deg' ? 'deg,lift' : 't,s', ...typedPoints(row, 'table').map((p) => p.join(','))];
        words.push(designer.engine.inputFile(`table-${row.rowIndex}.csv`, csv.join('\n') + '\n'));
        if (box.querySelector('[data-field="fit"]').value.trim() !== '')
          words.push(`fit=${box.querySelector('[data-field="fit"]').value.trim()}`);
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
      if (takesLaw(kind)) {
        segment.lift = jsonValue(cell('lift').value);
        segment.law = Number(cell('law').value);
        for (const numbers of LAW_NUMBERS.filter((n) => takes(segment.law, n)))
          segment[numbers.key] = Array.from(numberBoxes(row, numbers), (p) => jsonValue(p.value));
      } else if (pointsOf(kind) === 'constraints') {
        segment.lift = jsonValue(cell('lift').value);
        segment.order = Number(cell('order').value);
        // v and a only where given.
        segment.constraints = typedPoints(row, 'constraints').map(([at, s, v, a]) => Object.assign(
          { at: jsonValue(at), s: jsonValue(s) }, v ? { v: jsonValue(v) } : {}, a ? { a: jsonValue(a) } : {}));
        if (row.dataset.knots)
          segment.knots = JSON.parse(row.dataset.knots);
      } else if (pointsOf(kind) === 'table') {
        segment.table = { x: cell('x').value, points: typedPoints(row, 'table').map((p) => p.map(jsonValue)) };
        const fit = jsonValue(cell('fit').value);
        if (fit !== null)
          segment.fit = fit;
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
    if (segment.knots)
      row.dataset.knots = JSON.stringify(segment.knots);
    const typed = input('typed', segment.typed, designer.text.segmentTextLabel(null));
    typed.inputMode = 'text';
    typed.className = 'typed';
    const cells = [document.createElement('th'), kind, input('angle_deg', segment.angle_deg, designer.text.angleLabel(null)),
                   input('lift', segment.lift, designer.text.liftLabel(null)), document.createElement('div'),
                   document.createElement('div')];
    cells[0].scope = 'row';
    cells[4].append(law, ...boxes, ...pointBoxes(segment), typed);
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

  // A control with its name before it (the name's text set by labelPoints, in the language shown).
  function labelled(control) {
    const label = document.createElement('label');
    label.append('', control);
    return label;
  }

  // One point of a spline's constraints (F, S, V, A) or of a table (x, lift), and its remove button. The F of a
  // constraint is its field for a refusal keyed "constraints[j]".
  function pointRow(points, values) {
    const tr = document.createElement('tr');
    POINT_PARTS[points].forEach((part, i) => {
      const cell = input(points === 'constraints' && part === 'at' ? 'constraints' : 'point', values[i], '');
      cell.dataset.part = part;
      tr.insertCell().append(cell);
    });
    const remove = document.createElement('button');
    remove.type = 'button';
    remove.dataset.action = 'remove-point';
    remove.textContent = '✕';
    tr.insertCell().append(remove);
    return tr;
  }

  // A row's boxes of points, shown for their kind: a spline's order and constraints, a table's x, fit and points,
  // each list a table of fields with a button that adds a point.
  function pointBoxes(segment) {
    return Object.keys(POINT_PARTS).map((points) => {
      const box = document.createElement('div');
      box.className = 'segment-points';
      box.dataset.points = points;
      const choice = document.createElement('select');
      if (points === 'constraints') {
        choice.dataset.field = 'order';
        for (let k = words.splineOrders.lowest; k <= words.splineOrders.highest; k++)
          choice.add(new Option(String(k), String(k)));
        choice.value = String(segment.order ?? words.splineOrders.given);
        box.append(labelled(choice));
      } else {
        choice.dataset.field = 'x';
        choice.add(new Option('', 'deg'));
        choice.add(new Option('', 't'));
        choice.value = (segment.table && segment.table.x) || 'deg';
        box.append(labelled(choice), labelled(input('fit', segment.fit, '')));
      }
      const table = document.createElement('table');
      table.className = 'point-rows';
      if (points === 'table')
        table.dataset.field = 'table';
      table.createCaption();
      const head = table.createTHead().insertRow();
      POINT_PARTS[points].forEach(() => head.append(Object.assign(document.createElement('th'), { scope: 'col' })));
      head.insertCell();
      const body = table.createTBody();
      const given = points === 'constraints' ? (segment.constraints || []).map((c) => [c.at, c.s, c.v, c.a])
        : (segment.table && segment.table.points) || [];
      for (const values of given)
        body.append(pointRow(points, values));
      const add = document.createElement('button');
      add.type = 'button';
      add.dataset.action = 'add-point';
      const note = document.createElement('p');
      note.className = 'note';
      box.append(table, add, note);
      return box;
    });
  }

  // The texts of a box of points in the language shown, for segment n.
  function labelPoints(box, n) {
    const t = designer.text, points = box.dataset.points, table = box.querySelector('table');
    const choice = box.querySelector('select');
    choice.previousSibling.textContent = t.pointChoice[points];
    choice.setAttribute('aria-label', t.pointChoiceLabel(points, n));
    if (points === 'table') {
      for (const option of choice.options)
        option.text = t.tableAxes[option.value];
      const fit = box.querySelector('[data-field="fit"]');
      fit.previousSibling.textContent = t.fitName;
      fit.setAttribute('aria-label', t.fitLabel(n));
    }
    table.caption.textContent = t.pointsCaption[points];
    box.querySelector('.note').textContent = t.pointsNote[points];
    POINT_PARTS[points].forEach((_, i) => { table.tHead.rows[0].cells[i].textContent = t.pointParts[points][i]; });
    pointRows(box).forEach((tr, j) => {
      POINT_PARTS[points].forEach((part, i) =>
        pointCell(tr, part).setAttribute('aria-label', t.pointCellLabel(points, n, j + 1, t.pointParts[points][i])));
      tr.querySelector('button').setAttribute('aria-label', t.removePointLabel(n, j + 1));
    });
    const add = box.querySelector('[data-action="add-point"]');
    add.textContent = t.addPoint;
    add.setAttribute('aria-label', t.addPointLabel(n));
  }

  // The lift field of point j of segment i's spline constraints or table (what a handle on the lift chart moves).
  function pointField(i, j) {
    const row = $('segments').tBodies[0].rows[i];
    const box = row && (pointBox(row, 'constraints').hidden ? pointBox(row, 'table') : pointBox(row, 'constraints'));
    const tr = box && box.querySelector('tbody').rows[j];
    return tr ? pointCell(tr, 's') : null;
  }

  // A number as a new point shows it: four significant digits, a starting value to move.
  const rounded = (value) => Number(value.toPrecision(4));

  // A point added (in the largest gap between the places given, on the shown cam's curve) or removed.
  function pointAction(button) {
    if (button.dataset.action === 'remove-point') {
      const box = button.closest('.segment-points');
      button.closest('tr').remove();
      box.querySelector('[data-action="add-point"]').focus();
      return;
    }
    const box = button.closest('.segment-points'), row = box.closest('#segments > tbody > tr');
    const points = box.dataset.points, place = points === 'constraints' ? 'at' : 'x';
    // A table's x in degrees runs to the segment's angle, else to 1.
    const end = points === 'table' && row.querySelector('[data-field="x"]').value === 'deg'
      ? Number(row.querySelector('[data-field="angle_deg"]').value) || 1 : 1;
    const places = [0, end, ...pointRows(box).map((tr) => Number(pointCell(tr, place).value))
      .filter((v) => Number.isFinite(v) && v > 0 && v < end)].sort((a, b) => a - b);
    let at = end / 2, widest = 0;
    for (let k = 1; k < places.length; k++)
      if (places[k] - places[k - 1] > widest)
        widest = places[k] - places[k - 1], at = (places[k] + places[k - 1]) / 2;
    const lift = shownLift(row.sectionRowIndex, at / end);
    const tr = pointRow(points, [rounded(at), lift === null ? '' : rounded(lift)]);
    const after = pointRows(box).find((r) => Number(pointCell(r, place).value) > at);
    box.querySelector('tbody').insertBefore(tr, after || null);
    numberRows();
    pointCell(tr, 's').focus();
  }

  // A row whose kind was just chosen: a table without points starts as the shown cam's curve at five places.
  function kindChosen(row) {
    const box = pointBox(row, 'table');
    if (pointsOf(row.querySelector('[data-field="kind"]').value) !== 'table' || pointRows(box).length)
      return;
    const angle = Number(row.querySelector('[data-field="angle_deg"]').value) || 1;
    for (const x of NEW_TABLE_PLACES) {
      const lift = shownLift(row.sectionRowIndex, x);
      box.querySelector('tbody').append(pointRow('table', [rounded(x * angle), lift === null ? 0 : rounded(lift)]));
    }
  }

  // Text pasted into a point's field holding several values (a spreadsheet's rows, tab-, comma- or
  // semicolon-separated) fills the points from that field on, rows added as needed; pasted into a list's first
  // field it replaces the list. A first row that is not numbers is a header (deg,lift or t,s sets a table's x).
  function pastePoints(event) {
    const cell = event.target, box = cell.closest && cell.closest('.segment-points');
    if (!box || !cell.dataset.part || !event.clipboardData)
      return;
    const text = event.clipboardData.getData('text/plain').replace(/\r/g, '');
    const separator = text.includes('\t') ? '\t' : /[,;]/.test(text) ? /[,;]/ : /[ ]+/;
    let rows = text.split('\n').filter((line) => line.trim() !== '').map((line) => line.split(separator));
    if (!rows.length || (rows.length === 1 && rows[0].length === 1))
      return;
    event.preventDefault();
    if (rows[0].some((v) => v.trim() !== '' && typeof jsonValue(v) !== 'number')) {
      const axis = rows[0][0].trim();
      if (box.dataset.points === 'table' && (axis === 'deg' || axis === 't'))
        box.querySelector('[data-field="x"]').value = axis;
      rows = rows.slice(1);
    }
    const points = box.dataset.points, parts = POINT_PARTS[points], body = box.querySelector('tbody');
    const first = pointRows(box).indexOf(cell.closest('tr')), column = parts.indexOf(cell.dataset.part);
    rows.forEach((values, k) => {
      const tr = body.rows[first + k] || body.appendChild(pointRow(points, []));
      values.slice(0, parts.length - column).forEach((v, j) => { pointCell(tr, parts[column + j]).value = v.trim(); });
    });
    if (first === 0 && column === 0)
      while (body.rows.length > rows.length)
        body.lastElementChild.remove();
    numberRows();
    cell.dispatchEvent(new Event('change', { bubbles: true }));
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
      const lawless = isTyped || !takesLaw(kind.value);
      const points = isTyped ? null : pointsOf(kind.value);
      const law = row.querySelector('[data-field="law"]');
      kind.setAttribute('aria-label', designer.text.kindLabel(n));
      row.querySelector('[data-field="angle_deg"]').setAttribute('aria-label', designer.text.angleLabel(n));
      const lift = row.querySelector('[data-field="lift"]');
      lift.setAttribute('aria-label', designer.text.liftLabel(n, swings));
      law.setAttribute('aria-label', designer.text.lawLabel(n));
      lift.hidden = lawless && points !== 'constraints';
      law.hidden = lawless;
      for (const numbers of LAW_NUMBERS)
        numberBoxes(row, numbers)[0].closest('div').hidden = lawless || !takes(Number(law.value), numbers);
      for (const box of row.querySelectorAll('.segment-points')) {
        box.hidden = box.dataset.points !== points;
        labelPoints(box, n);
      }
      const typed = row.querySelector('[data-field="typed"]');
      typed.hidden = !isTyped;
      typed.setAttribute('aria-label', designer.text.segmentTextLabel(n));
      row.querySelector('[data-field="angle_deg"]').hidden = isTyped;
      for (const button of row.cells[5].querySelectorAll('button'))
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
                    named, visible, jsonValue, ofOtherKind, pointField, pointAction, kindChosen, pastePoints };
})(window.camDesigner = window.camDesigner || {});
