// The designer's views of the last good cam: the command's profile picture turning with the engine's follower
// where the engine says it stands (a barrel's development with its roller where it stands, and the barrel in 3-D),
// the command's turn plot with a cursor at the angle, and the report as a table. Lengths in mm, angles in degrees;
// the profile is drawn with y upwards, the cam turning about the origin; a development with z upwards.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const SVG = 'http://www.w3.org/2000/svg';

  // Makes `shown` (in the page) show what `fresh` (a new drawing of the same view) shows, changing only what
  // differs: a view redrawn with the same elements keeps them, and only what changed is laid out again.
  function patch(shown, fresh) {
    if (shown.nodeName !== fresh.nodeName) {
      shown.replaceWith(document.importNode(fresh, true));
      return;
    }
    if (shown.nodeType !== Node.ELEMENT_NODE) {
      if (shown.nodeValue !== fresh.nodeValue)
        shown.nodeValue = fresh.nodeValue;
      return;
    }
    // Mostly the same attributes in the same order, some with new values.
    const had = shown.attributes, has = fresh.attributes;
    let same = had.length === has.length;
    for (let i = 0; same && i < has.length; i++) {
      if (had[i].name !== has[i].name)
        same = false;
      else if (had[i].value !== has[i].value)
        had[i].value = has[i].value;
    }
    if (!same) {
      for (const { name } of Array.from(had))
        if (!fresh.hasAttribute(name))
          shown.removeAttribute(name);
      for (const { name, value } of has)
        if (shown.getAttribute(name) !== value)
          shown.setAttribute(name, value);
    }
    const children = shown.childNodes, freshChildren = fresh.childNodes;
    if (children.length !== freshChildren.length) {
      shown.replaceChildren(...Array.from(freshChildren, (child) => document.importNode(child, true)));
      return;
    }
    for (let i = 0; i < children.length; i++)
      patch(children[i], freshChildren[i]);
  }

  // The SVG document text as an element, not in the page: read by the HTML parser, several times faster than
  // the XML one.
  function parsedSvg(svgText) {
    const template = document.createElement('template');
    template.innerHTML = svgText.replace(/^<\?xml[^>]*>\s*/, '');
    return template.content.querySelector('svg');
  }

  function svgElement(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes))
      element.setAttribute(key, value);
    return element;
  }

  // The follower as the engine outlines it at θ = 0 (the profile picture's proportions), in the fixed frame (y up),
  // drawn in the page's style; turnTo() moves it where it stands.
  function followerDrawing(good) {
    const width = good.report.design.base_radius / 80;
    const group = svgElement('g', { id: 'follower-drawing' });
    for (const { kind, xy, r } of good.view.follower.parts) {
      if (kind === 'circle')
        group.append(svgElement('circle', { cx: xy[0], cy: xy[1], r, stroke: '#222', 'stroke-width': width,
                                            fill: '#bbb' }));
      else if (kind === 'line')
        group.append(svgElement('line', { x1: xy[0], y1: xy[1], x2: xy[2], y2: xy[3], stroke: '#222',
                                          'stroke-width': 2 * width }));
      else
        group.append(svgElement('polygon', { points: xy.join(' '), stroke: '#222', 'stroke-width': width,
                                             fill: '#bbb' }));
    }
    return group;
  }

  // A barrel's development as the command draws it (both walls and the pitch curve at the top and at the bottom,
  // unrolled, and the barrel's ends), in its own units, with the roller drawn at both distances where it stands at
  // θ (turnTo); the barrel turning in 3-D below it.
  function drawDevelopment(good) {
    const svg = $('profile');
    const source = parsedSvg(good.files.profile);
    // The picture's box widened by the roller's radius at each end, where the roller stands at 0° and 360°.
    const rf = good.report.design.roller_radius;
    const [x, y, width, height] = source.getAttribute('viewBox').split(' ').map(Number);
    svg.setAttribute('viewBox', `${x - rf} ${y} ${width + 2 * rf} ${height}`);
    svg.style.aspectRatio = `${width + 2 * rf} / ${height}`;
    svg.classList.add('development');
    const world = source.querySelector(':scope > g');
    const rollers = svgElement('g', { id: 'development-rollers', fill: '#e08a1e', 'fill-opacity': 0.6,
                                      stroke: '#222', 'stroke-width': 0.3 });
    for (const at of ['top', 'bottom'])
      rollers.append(svgElement('circle', { class: `roller-${at}`, r: rf }));
    world.append(rollers);
    if (svg.firstElementChild)
      patch(svg.firstElementChild, world);
    else
      svg.replaceChildren(document.importNode(world, true));
    designer.solid.show(good);
    turnTo(good, Number($('angle').value));
  }

  // The command's profile picture (contour, pitch curve, base circle, marks, crossing stretches), turned by θ,
  // with the follower drawn where it stands at θ.
  function drawProfile(good) {
    if (good.view.kind === 'barrel')
      return drawDevelopment(good);
    designer.solid.show(good);
    const svg = $('profile');
    svg.style.aspectRatio = '';
    svg.classList.remove('development');
    const source = parsedSvg(good.files.profile);
    // Room for the cam turned any way and for the follower wherever it stands.
    const extent = 1.05 * Math.max(designer.compare.reach(good), good.view.followerReach);
    svg.setAttribute('viewBox', `${-extent} ${-extent} ${2 * extent} ${2 * extent}`);
    printScale(svg, 2 * extent);
    const cam = svgElement('g', { id: 'turning-cam' });
    for (const group of source.querySelectorAll(':scope > g'))
      cam.append(...group.childNodes);
    // The picture's follower stands at θ = 0 in the cam's frame: turned with the cam it would be a second one.
    // The page draws the follower where it stands instead.
    const standing = cam.querySelector('#follower');
    if (standing)
      standing.remove();
    designer.compare.drawContours(cam);
    const world = svgElement('g', { transform: 'scale(1,-1)', fill: 'none', 'stroke-linejoin': 'round' });
    world.append(cam, followerDrawing(good));
    if (svg.firstElementChild)
      patch(svg.firstElementChild, world);
    else
      svg.replaceChildren(world);
    const angle = $('angle');
    angle.step = String(1 / good.perDegree);
    turnTo(good, Number(angle.value));
  }

  // On paper the profile is drawn at the largest of these scales that fits PRINT_SIZE_MM, and says so.
  const PRINT_SCALES = [2, 1, 0.5, 0.4, 0.25, 0.2, 0.1, 0.05];
  const PRINT_SIZE_MM = 90;
  function printScale(svg, size) {
    const scale = PRINT_SCALES.find((s) => size * s <= PRINT_SIZE_MM) || PRINT_SCALES[PRINT_SCALES.length - 1];
    svg.style.setProperty('--print-size', `${(size * scale).toFixed(2)}mm`);
    const ratio = scale >= 1 ? `${scale} : 1` : `1 : ${Number((1 / scale).toPrecision(3))}`;
    $('print-scale').textContent = designer.text.printScale(ratio);
  }

  // The cam turned by θ, the follower moved where it stands then (slid along its stem, or its arm turned about the
  // pivot; a barrel's roller on its development, the barrel turned in 3-D), the plot's cursor at θ.
  function turnTo(good, theta) {
    $('angle-value').textContent = designer.text.angleValue(theta);
    const cursor = $('plot-cursor');
    if (cursor)
      cursor.setAttribute('transform', `translate(${theta * good.view.plotAxis.perDegree},0)`);
    const j = Math.min(Math.round(theta * good.perDegree), good.view.count - 1);
    if (good.view.kind === 'barrel') {
      good.turn.rollers.forEach((u, k) => {
        const roller = $('development-rollers').children[k];
        roller.setAttribute('cx', u[j]);
        roller.setAttribute('cy', good.turn.lifts[j]);
      });
      designer.solid.turnTo(good, theta, good.turn.lifts[j]);
      designer.readout.update(good);
      return;
    }
    const sign = good.turning.counterClockwise ? 1 : -1;
    $('turning-cam').setAttribute('transform', `rotate(${sign * theta})`);
    const [dx, dy, turn] = good.turn.moves.map((series) => series[j]);
    const { swings, pivot } = good.view.follower;
    $('follower-drawing').setAttribute('transform', swings ? `rotate(${turn},${pivot[0]},${pivot[1]})`
                                                           : `translate(${dx},${dy})`);
    designer.readout.update(good);
  }

  // The turn plot's SVG text as {root, parts}: its <svg …> line and its top-level elements, one a string (the
  // command writes an element a line, a group from its opening line to its closing one); null for another shape.
  function plotParts(text) {
    const lines = text.split('\n'), parts = [];
    const start = lines[0].startsWith('<?xml') ? 1 : 0, end = lines.lastIndexOf('</svg>');
    let depth = 0, part = [];
    for (const line of lines.slice(start + 1, end)) {
      part.push(line);
      if (/^<[a-zA-Z][^>]*>$/.test(line) && !line.endsWith('/>') && !line.includes('</'))
        depth++;
      else if (line.startsWith('</'))
        depth--;
      if (depth < 0)
        return null;
      if (depth === 0)
        parts.push(part.join('\n')), part = [];
    }
    return end > start && depth === 0 ? { root: lines[start], parts } : null;
  }
  let plotShown = null;   // the parts of the turn plot on the page

  // The command's turn plot, with a cursor at θ on its shared angle axis (where the engine says 0° is). Only the
  // elements whose text changed are read and patched: a change of the design changes a few of the charts.
  function drawPlot(good) {
    const holder = $('plot');
    if (!good.files.plot) {
      holder.textContent = designer.text.noPlot;
      plotShown = null;
      return;
    }
    // The cursor and the pointer's line are the page's, not the command's: out of the way while it is patched.
    for (const line of holder.querySelectorAll('#plot-cursor, #plot-pointer'))
      line.remove();
    const parts = plotParts(good.files.plot), shown = holder.firstElementChild;
    const same = parts && plotShown && shown && shown.nodeName === 'svg' && parts.root === plotShown.root &&
                 parts.parts.length === plotShown.parts.length && shown.childElementCount === parts.parts.length;
    if (same) {
      parts.parts.forEach((part, i) => {
        if (part !== plotShown.parts[i])
          patch(shown.children[i], parsedSvg(`<svg xmlns="${SVG}">${part}</svg>`).firstElementChild);
      });
    } else {
      const fresh = parsedSvg(good.files.plot);
      fresh.removeAttribute('width');
      fresh.removeAttribute('height');
      if (shown && shown.nodeName === 'svg')
        patch(shown, fresh);
      else
        holder.replaceChildren(document.importNode(fresh, true));
    }
    plotShown = parts;
    const svg = holder.firstElementChild;
    const x0 = good.view.plotAxis.x0, box = svg.viewBox.baseVal;
    svg.append(svgElement('line', { id: 'plot-cursor', x1: x0, x2: x0, y1: box.y, y2: box.y + box.height,
                                    stroke: '#d07000', 'stroke-width': 1.5 }));
    turnTo(good, Number($('angle').value));
  }

  function element(name, content, attributes) {
    const e = document.createElement(name);
    if (content !== undefined && content !== null)
      e.append(content);
    for (const [key, value] of Object.entries(attributes || {}))
      e.setAttribute(key, value);
    return e;
  }
  const number = (v) => (Number.isInteger(v) ? String(v) : String(Number(v.toPrecision(6))));
  const given = (v) => v !== null && v !== undefined;
  // A joint's value to the command's text table's three decimals: a rounding error at a joint reads as 0.
  const jointNumber = (v) => String(Number(v.toFixed(3)) || 0);

  // The warnings: the engine's sentences, in the page's language (the command ran with its --lang).
  function warningTexts(report) {
    return report.warnings || [];
  }

  // The figures that apply to this cam, by group: [group, [[name, value with unit, angle or null]]]; follower: its
  // entry among the engine's words (a flat face has no pressure angle to show).
  function figureGroups(report, follower) {
    const t = designer.text, r = t.report;
    const stretches = (list) =>
      (list && list.length ? list.map(([a, b]) => t.stretch(a, b)).join(t.listSeparator) : null);
    // Angles in a list to the hundredth, as the command's text report gives them (a crossing found at 4e-11° is 0°).
    const angles = (list) =>
      (list && list.length ? list.map((a) => `${Number(a.toFixed(2)) || 0}°`).join(t.listSeparator) : null);
    const groups = [];
    const group = (key, rows) => {
      const kept = rows.filter((row) => given(row[1]));
      if (kept.length)
        groups.push([r.groups[key], kept]);
    };
    const unit = (v, u) => (given(v) ? `${number(v)} ${u}` : null);
    const flat = follower.face;
    group('pressure', flat ? [] : [
      [r.limit, unit(report.max_pressure_angle_limit_deg, '°'), null],
      [r.riseMax, unit(report.rise_max_pressure_angle_deg, '°'), report.rise_max_pressure_angle_at_deg],
      [r.returnMax, unit(report.return_max_pressure_angle_deg, '°'), report.return_max_pressure_angle_at_deg]]);
    group('curvature', [
      [r.minConvex, unit(report.min_convex_radius, 'mm'), report.min_convex_radius_at_deg],
      [r.minConcave, unit(report.min_concave_radius, 'mm'), report.min_concave_radius_at_deg],
      [r.minContour, unit(report.min_contour_radius, 'mm'), report.min_contour_radius_at_deg],
      [r.concave, stretches(report.concave), null], [r.undercut, stretches(report.undercut), null],
      [r.cusps, stretches(report.cusps), null],
      [r.infiniteJerk, angles(report.infinite_jerk_at_deg), null]]);
    // A grooved cam's track (its walls' radii; their undercuts are warnings too).
    const g = report.groove || {};
    group('groove', [[r.trackWidth, unit(g.track_width, 'mm'), null],
                     [r.innerWall, unit(g.inner_wall_min_radius, 'mm'), g.inner_wall_min_radius_at_deg],
                     [r.outerWall, unit(g.outer_wall_min_radius, 'mm'), g.outer_wall_min_radius_at_deg],
                     [r.innerUndercut, stretches(g.inner_wall_undercut), null],
                     [r.outerUndercut, stretches(g.outer_wall_undercut), null]]);
    group('face', [
      [r.contact, given(report.contact_min) ? `${number(report.contact_min)} … ${number(report.contact_max)} mm`
        : null, null],
      [r.faceWidth, unit(report.face_width, 'mm'), null]]);
    // A barrel's groove on its development: the pressure angle at the top, pitch and bottom, the pitch curve's
    // smallest radius of curvature at the top, the bottom and over the depth, and where its walls fold.
    const b = report.barrel || {}, rb = r.barrel, at = (t) => (given(t) ? `${number(t)} mm` : '');
    group('barrel', [[rb.halfWidth, unit(b.half_width, 'mm'), null],
                     ...['top', 'pitch', 'bottom'].map((where) => [rb.pressure(where, at(b[`${where}_distance`])),
                       unit(b[`${where}_max_pressure_angle_deg`], '°'), b.max_pressure_angle_at_deg]),
                     [rb.radius('top', at(b.top_distance)), unit(b.top_min_radius, 'mm'), b.top_min_radius_at_deg],
                     [rb.radius('bottom', at(b.bottom_distance)), unit(b.bottom_min_radius, 'mm'),
                      b.bottom_min_radius_at_deg],
                     [rb.depthRadius(at(b.min_radius_distance)), unit(b.min_radius, 'mm'), b.min_radius_at_deg],
                     [rb.upperUndercut, b.upper_wall_undercut && (stretches(b.upper_wall_undercut) || t.none), null],
                     [rb.lowerUndercut, b.lower_wall_undercut && (stretches(b.lower_wall_undercut) || t.none), null]]);
    const d = report.dynamics;
    // A grooved cam's or a barrel's: where the roller crosses to the other wall, each wall's largest stress.
    const walls = (w) => [[r.crossovers, angles(w.wall_crossovers_deg), null],
                          [r.innerStress, unit(w.inner_wall_max_stress_MPa, 'MPa'), w.inner_wall_max_stress_at_deg],
                          [r.outerStress, unit(w.outer_wall_max_stress_MPa, 'MPa'), w.outer_wall_max_stress_at_deg],
                          [rb.lowerStress, unit(w.lower_wall_max_stress_MPa, 'MPa'), w.lower_wall_max_stress_at_deg],
                          [rb.upperStress, unit(w.upper_wall_max_stress_MPa, 'MPa'), w.upper_wall_max_stress_at_deg]];
    // The follower's motion in m/s, m/s², m/s³, or the arm's in rad/s, rad/s², rad/s³.
    const motion = (name, power) => {
      const [key, shown] = [['', ''], ['2', '²'], ['3', '³']][power - 1];
      return unit(d[`${name}_m_s${key}`], `m/s${shown}`) ??
             unit(d[`${name.replace('_', '_angular_')}_rad_s${key}`], `rad/s${shown}`);
    };
    if (d) {
      group('speed', [[r.speed, unit(d.speed_rpm, 'rpm'), null],
                      [r.maxVelocity, motion('max_velocity', 1), null],
                      [r.maxAcceleration, motion('max_acceleration', 2), null],
                      [r.minAcceleration, motion('min_acceleration', 2), null],
                      [r.maxJerk, d.jerk_infinite ? t.infinite : motion('max_jerk', 3), null]]);
      group('forces', [[r.minArmTorque, unit(d.min_arm_torque_Nm, 'N·m'), d.min_arm_torque_at_deg],
                       [r.maxArmTorque, unit(d.max_arm_torque_Nm, 'N·m'), d.max_arm_torque_at_deg],
                       [rb.minAxial, unit(d.min_axial_force_N, 'N'), d.min_axial_force_at_deg],
                       [rb.maxAxial, unit(d.max_axial_force_N, 'N'), d.max_axial_force_at_deg],
                       [r.minForce, unit(d.min_contact_force_N, 'N'), d.min_contact_force_at_deg],
                       [r.maxForce, unit(d.max_contact_force_N, 'N'), d.max_contact_force_at_deg],
                       [r.jump, given(d.jump) ? (d.jump ? stretches(d.jump_stretches) || t.yes : t.no) : null, null],
                       [r.jumpSpeed, unit(d.jump_speed_rpm, 'rpm'), null],
                       [r.preload, d.required_preload_N > 0 ? unit(d.required_preload_N, 'N')
                         : d.required_preload_Nm > 0 ? unit(d.required_preload_Nm, 'N·m') : null, null],
                       ...walls(d.groove || {}).slice(0, 1)]);
      group('stress', [[r.maxTorque, unit(d.max_torque_Nm, 'N·m'), d.max_torque_at_deg],
                       [r.minTorque, unit(d.min_torque_Nm, 'N·m'), d.min_torque_at_deg],
                       [r.maxPower, unit(d.max_power_W, 'W'), null],
                       [r.stress, unit(d.max_contact_stress_MPa, 'MPa'), d.max_contact_stress_at_deg],
                       ...walls(d.groove || {}).slice(1)]);
      const v = d.vibration;
      if (v)
        group('vibration', [[r.natural, unit(v.natural_frequency_Hz, 'Hz'), null],
                            [r.dampingRatio, given(v.damping_ratio) ? number(v.damping_ratio) : null, null],
                            [r.deflection, unit(v.max_deflection_mm, 'mm'), v.max_deflection_at_deg],
                            [r.vibMinForce, unit(v.min_contact_force_N, 'N'), v.min_contact_force_at_deg],
                            [r.vibMaxForce, unit(v.max_contact_force_N, 'N'), v.max_contact_force_at_deg],
                            [r.vibJump, given(v.jump) && !v.wall_crossovers_deg
                              ? (v.jump ? stretches(v.jump_stretches) || t.yes : t.no) : null, null],
                            ...walls(v).map(([name, value, at]) => [r.withVibration(name), value, at]),
                            ...(v.dwells || []).map((w) => [r.residual(number(w.from_deg), number(w.to_deg)),
                                                             unit(w.residual_amplitude_mm, 'mm'), null])]);
    }
    return groups;
  }

  function table(className, headings, rows) {
    const t = element('table', null, { class: className });
    if (headings)
      t.append(element('thead', element('tr')));
    if (headings)
      t.tHead.rows[0].append(...headings.map((h) => element('th', h, { scope: 'col' })));
    const body = element('tbody');
    body.append(...rows.map((cells) => {
      const tr = element('tr');
      cells.forEach((cell, i) => tr.append(element(i === 0 && !headings ? 'th' : 'td', cell,
                                                   i === 0 && !headings ? { scope: 'row' } : {})));
      return tr;
    }));
    t.append(body);
    return t;
  }

  // The report as a person reads it: warnings, the cam, the motion program, the figures that apply grouped with
  // their units and where they occur, the joints where the program has them; the command's JSON below, as it is.
  function showReport(good) {
    const report = good.report, t = designer.text, r = t.report;
    $('report-json').textContent = good.reportText;
    const parts = [];
    const warnings = warningTexts(report);
    if (warnings.length)
      parts.push(element('h3', r.warnings),
                 element('ul', null, { id: 'warnings' }));
    if (warnings.length)
      parts[parts.length - 1].append(...warnings.map((w) => element('li', w)));
    const design = report.design;
    const swings = good.follower.swings;
    const cam = [[r.follower, t.followers[design.follower] || design.follower]];
    if (given(design.base_radius))
      cam.push([r.base_radius, `${number(design.base_radius)} mm`]);
    if (given(design.roller_radius) && good.follower.roller)
      cam.push([r.roller_radius, `${number(design.roller_radius)} mm`]);
    // A barrel's cylinder and groove as the command took them (its length given or the default's).
    const b = report.barrel;
    if (b)
      cam.push(...[['barrel_radius', b.radius], ['groove_depth', b.groove_depth], ['clearance', b.clearance],
                   ['rim', b.rim], ['length', b.length]].map(([key, value]) => [r.barrel[key], `${number(value)} mm`]));
    for (const key of ['offset', 'pivot_distance', 'arm_length'])
      if (given(design[key]) && good.follower.keys.includes(key))
        cam.push([r[key], `${number(design[key])} mm`]);
    cam.push([r.turn, t.turns[design.turn] || design.turn]);
    // The cam and its program side by side where there is room for both (the printed sheet), else one above the other.
    const pair = element('div', null, { class: 'report-pair' });
    const camPart = element('section'), programPart = element('section');
    pair.append(camPart, programPart);
    parts.push(pair);
    camPart.append(element('h3', r.cam), table('report-cam', null, cam));
    const liftUnit = swings ? '°' : ' mm';
    const segments = report.segments || [];
    programPart.append(element('h3', r.program), table('report-program', r.columns, segments.map((s, i) => {
      const moves = s.kind !== 'dwell';
      const law = given(s.law) ? t.law(s.law, t.lawNames[design.segments[i] && design.segments[i].law_name] ||
                                                 s.law_name || '')
        : s.kind === 'spline' ? t.splineLaw(s.order)
          : s.kind === 'table' ? t.tableLaw(s.table_points, s.residual_max_mm) : (moves ? s.law_name || '' : '');
      return [String(i + 1), t.kinds[s.kind] || s.kind, t.stretch(s.from_deg, s.to_deg),
              moves ? `${number(s.lift)}${liftUnit}` : '', law,
              moves && given(s.max_pressure_angle_deg) && !good.follower.face
                ? `${number(s.max_pressure_angle_deg)}° ${t.at(s.max_pressure_angle_at_deg)}` : ''];
    })));
    const groups = figureGroups(report, good.follower);
    if (groups.length) {
      parts.push(element('h3', r.figures));
      const grid = element('div', null, { class: 'report-figures' });
      for (const [name, rows] of groups) {
        const box = element('section');
        box.append(element('h4', name), table('report-group', null,
                                              rows.map(([n, v, at]) => [n, v, given(at) ? t.at(at) : ''])));
        grid.append(box);
      }
      parts.push(grid);
    }
    if (Array.isArray(report.joints) && report.joints.length) {
      // The columns the texts name, in their order; a jerk left out (null) is infinite where the acceleration jumps.
      const keys = Object.keys(r.jointColumns);
      parts.push(element('h3', r.joints), table('report-joints', keys.map((k) => r.jointColumns[k]),
        report.joints.map((j) => keys.map((k) => (k === 'at_deg' ? `${number(j[k])}°`
                                                  : typeof j[k] === 'number' ? jointNumber(j[k]) : '∞')))));
    }
    // Only what differs is changed: most changes of a design change a few figures, not the report's shape.
    const fresh = element('div', null, { id: 'report' });
    fresh.append(...parts);
    patch($('report'), fresh);
  }

  designer.views = { drawProfile, drawPlot, turnTo, showReport, patch };
})(window.camDesigner = window.camDesigner || {});
