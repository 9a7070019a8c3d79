// The designer's views of the last good cam: the command's profile picture turning with the follower where the
// engine says it stands, the command's turn plot with a cursor at the angle, and the report as a table.
// Lengths in mm, angles in degrees; the profile is drawn with y upwards, the cam turning about the origin.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const text = designer.text;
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

  // The follower's parts at the table's angle j, in the fixed frame (y up): lines and circles about the point
  // where the engine says it stands (an arm from its pivot, else a stem up its line of motion, with a flat face
  // across it), and the roller round that point.
  function followerShapes(good, j) {
    const design = good.report.design, parts = good.follower;
    const at = designer.engine.standing(j, good.perDegree);
    const r0 = design.base_radius, rf = design.roller_radius || 0;
    const lines = [], circles = [];
    if (at.pivot) {
      lines.push([at.pivot.x, at.pivot.y, at.x, at.y]);
    } else {
      if (parts.face) {
        const half = Math.max(0.6 * r0, (good.report.face_width || 0) / 2 + 0.1 * r0);
        lines.push([at.x - half, at.y, at.x + half, at.y]);
      }
      lines.push([at.x, at.y, at.x, at.y + 0.8 * r0]);
    }
    if (parts.roller)
      circles.push([at.x, at.y, rf]);
    if (at.pivot)
      circles.push([at.pivot.x, at.pivot.y, 0.04 * r0]);
    return { lines, circles };
  }

  // The table's index of the highest lift (the first of equal ones).
  function highest(lifts) {
    let best = 0;
    for (let j = 1; j < lifts.length; j++)
      if (lifts[j] > lifts[best])
        best = j;
    return best;
  }

  // The command's profile picture (contour, pitch curve, base circle, marks, crossing stretches), turned by θ,
  // with the follower drawn where it stands at θ.
  function drawProfile(good) {
    const svg = $('profile');
    const source = parsedSvg(good.files.profile);
    // Room for the cam turned any way and for the follower at its highest.
    const top = followerShapes(good, highest(good.turn.lifts));
    let extent = good.turn.reach;
    for (const [x1, y1, x2, y2] of top.lines)
      extent = Math.max(extent, Math.abs(x1), Math.abs(y1), Math.abs(x2), Math.abs(y2));
    for (const [x, y, r] of top.circles)
      extent = Math.max(extent, Math.abs(x) + r, Math.abs(y) + r);
    extent *= 1.05;
    svg.setAttribute('viewBox', `${-extent} ${-extent} ${2 * extent} ${2 * extent}`);
    const cam = svgElement('g', { id: 'turning-cam' });
    for (const group of source.querySelectorAll(':scope > g'))
      cam.append(...group.childNodes);
    // The picture's follower stands at θ = 0 in the cam's frame: turned with the cam it would be a second one.
    // The page draws the follower where it stands instead.
    const standing = cam.querySelector('#follower');
    if (standing)
      standing.remove();
    const world = svgElement('g', { transform: 'scale(1,-1)', fill: 'none', 'stroke-linejoin': 'round' });
    world.append(cam, svgElement('g', { id: 'follower-drawing' }));
    if (svg.firstElementChild)
      patch(svg.firstElementChild, world);
    else
      svg.replaceChildren(world);
    const angle = $('angle');
    angle.step = String(1 / good.perDegree);
    turnTo(good, Number(angle.value));
  }

  // The cam turned by θ, the follower where it stands then, the plot's cursor at θ.
  function turnTo(good, theta) {
    const sign = good.turning.counterClockwise ? 1 : -1;
    $('turning-cam').setAttribute('transform', `rotate(${sign * theta})`);
    const follower = $('follower-drawing');
    follower.replaceChildren();
    $('angle-value').textContent = text.angleValue(theta);
    const cursor = $('plot-cursor');
    if (cursor)
      cursor.setAttribute('transform', `translate(${theta * cursor.dataset.perDegree},0)`);
    const shapes = followerShapes(good, Math.min(Math.round(theta * good.perDegree), good.turn.lifts.length - 1));
    const width = good.report.design.base_radius / 80;
    for (const [x1, y1, x2, y2] of shapes.lines)
      follower.append(svgElement('line', { x1, y1, x2, y2, stroke: '#222', 'stroke-width': 2 * width }));
    for (const [cx, cy, r] of shapes.circles)
      follower.append(svgElement('circle', { cx, cy, r, stroke: '#222', 'stroke-width': width, fill: '#bbb' }));
  }

  // The command's turn plot, with a cursor at θ on its shared angle axis (found from the axis' 0° and 360° labels).
  function drawPlot(good) {
    const holder = $('plot');
    if (!good.files.plot) {
      holder.textContent = text.noPlot;
      return;
    }
    const fresh = parsedSvg(good.files.plot);
    fresh.removeAttribute('width');
    fresh.removeAttribute('height');
    const cursorBefore = $('plot-cursor');
    if (cursorBefore)
      cursorBefore.remove();
    if (holder.firstElementChild && holder.firstElementChild.nodeName === 'svg')
      patch(holder.firstElementChild, fresh);
    else
      holder.replaceChildren(document.importNode(fresh, true));
    const svg = holder.firstElementChild;
    const labels = Array.from(svg.querySelectorAll('text'));
    const at = (label) => labels.filter((t) => t.textContent.trim() === label)
      .map((t) => Number(t.getAttribute('x'))).pop();
    const x0 = at('0'), x360 = at('360');
    if (x0 === undefined || x360 === undefined)
      return;
    const box = svg.viewBox.baseVal;
    const cursor = svgElement('line', { id: 'plot-cursor', x1: x0, x2: x0, y1: box.y, y2: box.y + box.height,
                                        stroke: '#d07000', 'stroke-width': 1.5 });
    cursor.dataset.perDegree = String((x360 - x0) / 360);
    svg.append(cursor);
    turnTo(good, Number($('angle').value));
  }

  function figure(value) {
    if (value === null || value === undefined)
      return text.noValue;
    if (typeof value === 'number')
      return Number.isInteger(value) ? String(value) : String(Number(value.toPrecision(6)));
    if (Array.isArray(value))
      return value.length
        ? value.map((v) => (Array.isArray(v) ? text.stretch(figure(v[0]), figure(v[1])) : figure(v))).join(', ')
        : text.noStretches;
    return String(value);
  }

  // The report's figures as a table (the design itself is in the form), the warnings above it.
  function showReport(good) {
    const report = good.report;
    $('report-json').textContent = good.reportText;
    const warnings = $('warnings');
    warnings.replaceChildren(...(report.warnings || []).map((w) => {
      const li = document.createElement('li');
      li.textContent = w;
      return li;
    }));
    const rows = [];
    const add = (key, value) => {
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = key.replace(/_/g, ' ');
      const td = document.createElement('td');
      td.textContent = figure(value);
      tr.append(th, td);
      rows.push(tr);
    };
    for (const [key, value] of Object.entries(report)) {
      if (key === 'design' || key === 'warnings')
        continue;
      if (key === 'segments' && Array.isArray(value)) {
        value.forEach((segment, i) => add(text.reportSegment(i + 1), Object.entries(segment)
          .filter(([k]) => k !== 'points' && k !== 'law').map(([k, v]) => `${k.replace(/_/g, ' ')} ${figure(v)}`).join('; ')));
      } else if (value && typeof value === 'object' && !Array.isArray(value)) {
        for (const [k, v] of Object.entries(value))
          add(`${key} ${k}`, v);
      } else {
        add(key, value);
      }
    }
    const fresh = document.createElement('tbody');
    fresh.append(...rows);
    patch($('report').tBodies[0], fresh);
  }

  designer.views = { drawProfile, drawPlot, turnTo, showReport };
})(window.camDesigner = window.camDesigner || {});
