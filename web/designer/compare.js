// Designs kept for comparison, A, B and C in red, blue and green: their contours drawn over the current cam at
// the same scale about the same centre, their lift and its derivatives over the turn on shared axes with the
// current one (drawn here from the engine's sampled turn), and a table of their key figures side by side.
// Lengths in mm, angles in degrees, derivatives per radian of cam angle.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const SVG = 'http://www.w3.org/2000/svg';
  const LETTERS = ['A', 'B', 'C'];
  // Dark enough to read as text on white (the table's headings, the legend).
  const COLOURS = { A: '#c80000', B: '#0040e0', C: '#007a00' };
  const CURRENT_COLOUR = '#222';
  // Chart points a degree: enough for a curve 600 pixels wide, few enough to redraw at every change.
  const CHART_PER_DEGREE = 1;
  const CHART = { width: 640, height: 92, left: 60, right: 8, top: 16, bottom: 4 };

  // The kept designs by letter: {letter, designText, report, turn, perDegree, view, contour}, `view` the engine's
  // figures of its run (its reach, peaks and ranges), `contour` its profile's contour path.
  const pins = [];

  function svgElement(name, attributes) {
    const element = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes))
      element.setAttribute(key, value);
    return element;
  }

  // Keeps the cam `good` (the page's last good cam) under the first free letter; false when three are kept.
  function keep(good) {
    const letter = LETTERS.find((l) => !pins.some((p) => p.letter === l));
    if (!letter)
      return false;
    pins.push({ letter, designText: good.designText, report: good.report, turn: good.turn,
                perDegree: good.perDegree, view: good.view, contour: designer.engine.contourOf(good) });
    pins.sort((a, b) => a.letter.localeCompare(b.letter));
    return true;
  }
  function remove(letter) {
    const i = pins.findIndex((p) => p.letter === letter);
    if (i >= 0)
      pins.splice(i, 1);
  }
  function find(letter) { return pins.find((p) => p.letter === letter) || null; }
  function kept() { return pins.slice(); }

  // The largest distance from the centre of the current cam and the kept ones of its kind, for one scale in the
  // profile (a barrel's development is not drawn over a disk).
  function reach(good) {
    return Math.max(good.view.reach, ...pins.filter((p) => p.view.kind === good.view.kind).map((p) => p.view.reach));
  }

  // The kept contours in the turning cam's group, each in its colour, under the current contour.
  function drawContours(group) {
    for (const old of group.querySelectorAll('.kept-contour'))
      old.remove();
    // While designs are kept the current contour is drawn dark: red is A's.
    if (pins.length)
      group.setAttribute('class', 'comparing');
    else
      group.removeAttribute('class');
    for (const pin of pins)
      if (pin.contour)
        group.prepend(svgElement('path', { class: 'kept-contour', d: pin.contour, stroke: COLOURS[pin.letter],
                                           'stroke-width': 0.5, 'stroke-dasharray': '2,1' }));
  }

  // One series a degree from a table of `perDegree` values a degree.
  function everyDegree(values, perDegree) {
    const out = [];
    for (let d = 0; d < 360 * CHART_PER_DEGREE; d++)
      out.push(values[Math.round(d * perDegree / CHART_PER_DEGREE)]);
    return out;
  }

  // The four charts (lift, ds/dθ, d²s/dθ², d³s/dθ³) of the current cam and the kept ones, each on one shared axis.
  function drawCharts(good) {
    const holder = $('compare-charts');
    if (!pins.length) {
      holder.replaceChildren();
      return;
    }
    const names = designer.text.chartNames;
    const shown = [{ colour: CURRENT_COLOUR, turn: good.turn, perDegree: good.perDegree, view: good.view },
                   ...pins.map((p) => ({ colour: COLOURS[p.letter], turn: p.turn, perDegree: p.perDegree,
                                         view: p.view }))];
    const svg = svgElement('svg', { viewBox: `0 0 ${CHART.width} ${4 * CHART.height}`, role: 'img',
                                    'aria-label': names.join(designer.text.listSeparator) });
    const plotWidth = CHART.width - CHART.left - CHART.right;
    names.forEach((name, k) => {
      const series = shown.map((s) => everyDegree(k === 0 ? s.turn.lifts : s.turn.derivatives[k - 1], s.perDegree));
      // Each cam's range at the table's angles, from the engine.
      const low = Math.min(0, ...shown.map((s) => s.view.ranges[k][0]));
      let high = Math.max(0, ...shown.map((s) => s.view.ranges[k][1]));
      if (high - low < 1e-12)
        high = low + 1;
      const top = k * CHART.height + CHART.top, height = CHART.height - CHART.top - CHART.bottom;
      const y = (v) => top + height - (v - low) / (high - low) * height;
      const x = (d) => CHART.left + d / 360 * plotWidth;
      svg.append(svgElement('rect', { x: CHART.left, y: top, width: plotWidth, height, fill: 'none', stroke: '#aaa' }));
      svg.append(svgElement('line', { x1: CHART.left, x2: CHART.left + plotWidth, y1: y(0), y2: y(0), stroke: '#ccc' }));
      const title = svgElement('text', { x: CHART.left, y: top - 4, 'font-size': 12 });
      title.textContent = name;
      svg.append(title);
      for (const [value, where] of [[high, top + 10], [low, top + height]]) {
        const label = svgElement('text', { x: CHART.left - 4, y: where, 'font-size': 10, 'text-anchor': 'end' });
        label.textContent = String(Number(value.toPrecision(3)));
        svg.append(label);
      }
      series.forEach((values, i) => {
        const points = values.map((v, d) => `${x(d / CHART_PER_DEGREE).toFixed(1)},${y(v).toFixed(1)}`).join(' ');
        svg.append(svgElement('polyline', { points, fill: 'none', stroke: shown[i].colour,
                                            'stroke-width': i === 0 ? 1.5 : 1.2 }));
      });
    });
    // Redrawn by changing what differs: the kept designs' curves stay as they are.
    if (holder.firstElementChild)
      designer.views.patch(holder.firstElementChild, svg);
    else
      holder.replaceChildren(svg);
  }

  // The key figures of a cam: {pressure, convex, contour, velocity, acceleration, jerk, force, jumpSpeed}.
  function figures(report, view) {
    const d = report.dynamics || {};
    return {
      pressure: Math.max(report.rise_max_pressure_angle_deg ?? 0, report.return_max_pressure_angle_deg ?? 0),
      convex: report.min_convex_radius, contour: report.min_contour_radius,
      velocity: view.peaks.velocity, acceleration: view.peaks.acceleration, jerk: view.peaks.jerk,
      force: d.min_contact_force_N, jumpSpeed: d.jump_speed_rpm,
    };
  }

  // The table: a column for the current cam and one a kept design (its buttons to bring back and remove), a row
  // a figure; rows no cam has are left out.
  function drawTable(good) {
    const view = $('compare-view');
    view.hidden = !pins.length;
    if (!pins.length)
      return;
    const text = designer.text;
    const columns = [{ name: text.current, colour: CURRENT_COLOUR, figures: figures(good.report, good.view) },
                     ...pins.map((p) => ({ letter: p.letter, name: text.pinned(p.letter), colour: COLOURS[p.letter],
                                           figures: figures(p.report, p.view) }))];
    const table = $('compare');
    const head = document.createElement('tr');
    head.append(document.createElement('td'));
    for (const column of columns) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.style.color = column.colour;
      th.append(column.name);
      if (column.letter) {
        for (const [action, label] of [['restore', text.bringBack(column.letter)], ['unpin', text.unpin(column.letter)]]) {
          const button = document.createElement('button');
          button.type = 'button';
          button.dataset.compare = action;
          button.dataset.letter = column.letter;
          button.textContent = action === 'restore' ? '↩' : '✕';
          button.setAttribute('aria-label', label);
          button.title = label;
          th.append(' ', button);
        }
      }
      head.append(th);
    }
    const rows = [head];
    for (const [key, name] of Object.entries(text.compareRows)) {
      if (columns.every((c) => c.figures[key] === null || c.figures[key] === undefined))
        continue;
      const tr = document.createElement('tr');
      const th = document.createElement('th');
      th.scope = 'row';
      th.textContent = name;
      tr.append(th);
      for (const column of columns) {
        const td = document.createElement('td');
        const value = column.figures[key];
        td.textContent = value === null || value === undefined ? '' : String(Number(value.toPrecision(5)));
        tr.append(td);
      }
      rows.push(tr);
    }
    const fresh = document.createElement('table');
    fresh.id = 'compare';
    fresh.append(...rows);
    designer.views.patch(table, fresh);
  }

  // The letters' legend under the profile.
  function drawLegend() {
    $('compare-legend').replaceChildren(...pins.map((p) => {
      const span = document.createElement('span');
      span.style.color = COLOURS[p.letter];
      span.textContent = `— ${designer.text.pinned(p.letter)}`;
      return span;
    }));
  }

  function draw(good) {
    drawCharts(good);
    drawTable(good);
    drawLegend();
  }

  // The cam angle at x on the charts (their own units), or null off their angle axis.
  function chartAngle(x) {
    const theta = (x - CHART.left) / (CHART.width - CHART.left - CHART.right) * 360;
    return theta >= 0 && theta <= 360 ? theta : null;
  }

  designer.compare = { LETTERS, keep, remove, find, kept, reach, drawContours, draw, chartAngle,
                       colour: (letter) => COLOURS[letter] };
})(window.camDesigner = window.camDesigner || {});
