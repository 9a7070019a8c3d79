// The charts' and the profile's read-out: under the pointer, or at the angle slider's cursor (which the keyboard
// moves, from the slider or from the charts), the cam angle and each curve's value there, from the engine's series
// at the table's angles (designerCam: nothing is sampled here); and the charts opened large. Angles in degrees,
// lengths in mm; the derivatives in the turn plot's units (at speed m/s…, else per radian).
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const SVG = 'http://www.w3.org/2000/svg';
  // The profile's read-out answers within this many pixels of the contour.
  const PROFILE_REACH_PX = 12;

  let good = null;       // the cam shown
  let pointed = null;    // the table's index under the pointer on a chart, or null
  let onProfile = null;  // where the pointer stands on the profile ({clientX, clientY}), or null

  // A value as the read-out shows it: five significant digits (the table has them all).
  const shown = (value) => String(Number(value.toPrecision(5)));
  // The table's index nearest to θ (360° is 0°).
  const indexAt = (theta) => Math.round(theta * good.perDegree) % good.view.count;
  const angleOf = (j) => Number((j / good.perDegree).toFixed(6));

  // The charts' curves at the table's index j: [quantity, name, value, unit], in the turn plot's order.
  function quantities(j) {
    const t = designer.text.readout, arm = good.follower.swings ? 1 : 0, atSpeed = good.view.atSpeed;
    const units = atSpeed ? (arm ? ['rad/s', 'rad/s²', 'rad/s³'] : ['m/s', 'm/s²', 'm/s³'])
      : (arm ? ['°/rad', '°/rad²', '°/rad³'] : ['mm/rad', 'mm/rad²', 'mm/rad³']);
    const names = t.derivatives[(atSpeed ? 2 : 0) + arm];
    const list = [['lift', t.lift[arm], good.turn.lifts[j], arm ? '°' : 'mm'],
                  ...['velocity', 'acceleration', 'jerk'].map((q, k) => [q, names[k], good.turn.chart[k][j],
                                                                         units[k]])];
    // A flat face has no pressure angle to show (the report leaves it out too).
    if (!good.follower.face)
      list.push(['pressure', t.pressure, good.turn.pressure[j], '°']);
    list.push(['radius', t.radius, good.turn.radius[j], 'mm']);
    return list;
  }

  // With designs kept, the compared charts' curves at θ: the lift and its derivatives per radian of the current
  // cam and of each kept one, in its colour, each at its own table's angle nearest θ.
  function compared(theta) {
    const pins = designer.compare.kept();
    if (!pins.length)
      return [];
    const t = designer.text, arm = good.follower.swings ? 1 : 0, unit = arm ? '°' : 'mm';
    const names = [t.readout.lift[arm], ...t.readout.derivatives[arm]];
    const units = [unit, `${unit}/rad`, `${unit}/rad²`, `${unit}/rad³`];
    const cams = [{ name: t.current, colour: null, cam: good },
                  ...pins.map((p) => ({ name: t.pinned(p.letter), colour: designer.compare.colour(p.letter),
                                        cam: p }))];
    return cams
      .map(({ name, colour, cam }) => {
        const k = Math.round(theta * cam.perDegree) % (360 * cam.perDegree);
        const line = document.createElement('span');
        line.className = 'readout-design';
        line.dataset.design = name;
        const title = document.createElement('span');
        title.className = 'readout-name';
        title.textContent = name;
        if (colour)
          title.style.color = colour;
        const series = [cam.turn.lifts, ...cam.turn.derivatives];
        line.append(title, ...series.map((values, q) => item(['lift', 'first', 'second', 'third'][q], names[q],
                                                               values[k], units[q])));
        return line;
      });
  }

  function item(quantity, name, value, unit) {
    const span = document.createElement('span');
    span.dataset.quantity = quantity;
    const label = document.createElement('span');
    label.className = 'readout-name';
    label.textContent = name;
    const number = document.createElement('span');
    number.className = 'readout-value';
    number.textContent = Number.isFinite(value) ? shown(value) : designer.text.readout.straight;
    span.append(label, ' ', number, Number.isFinite(value) && unit ? `${unit === '°' ? '' : ' '}${unit}` : '');
    return span;
  }

  // The read-out of the charts, at the pointer's angle or the slider's.
  function render() {
    const holder = $('readout');
    if (!good) {
      holder.replaceChildren();
      return;
    }
    const j = pointed ?? indexAt(Number($('angle').value));
    holder.dataset.source = pointed === null ? 'cursor' : 'pointer';
    holder.replaceChildren(item('angle', designer.text.readout.angle, angleOf(j), '°'),
                           ...quantities(j).map((q) => item(...q)), ...compared(angleOf(j)));
    const line = $('plot-pointer');
    if (line)
      line.setAttribute('visibility', pointed === null ? 'hidden' : 'visible');
    if (line && pointed !== null)
      line.setAttribute('transform', `translate(${angleOf(pointed) * good.view.plotAxis.perDegree},0)`);
  }

  // The cam angle under the pointer on the turn plot or the compared charts, or null off their angle axes.
  function chartAngle(event) {
    const svg = event.target.closest && event.target.closest('svg');
    if (!svg || !good)
      return null;
    const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(svg.getScreenCTM().inverse());
    const theta = $('plot').contains(svg) ? (at.x - good.view.plotAxis.x0) / good.view.plotAxis.perDegree
      : designer.compare.chartAngle(at.x);
    return theta !== null && theta >= 0 && theta <= 360 ? theta : null;
  }

  // The turn plot's line under the pointer, drawn once a plot is there (drawPlot removes it before it redraws).
  function pointerLine() {
    const svg = $('plot').querySelector('svg');
    if (!svg || $('plot-pointer'))
      return;
    const x0 = good.view.plotAxis.x0, box = svg.viewBox.baseVal;
    const line = document.createElementNS(SVG, 'line');
    for (const [key, value] of Object.entries({ id: 'plot-pointer', x1: x0, x2: x0, y1: box.y, y2: box.y + box.height,
                                                stroke: '#555', 'stroke-width': 1, 'stroke-dasharray': '4,3',
                                                visibility: 'hidden' }))
      line.setAttribute(key, value);
    svg.append(line);
  }

  // The profile's read-out: the cam angle of the contour point nearest the pointer (the table's contour points, in
  // the turning cam's frame), with a mark on it; nothing farther than PROFILE_REACH_PX from the contour.
  function profilePoint(event) {
    onProfile = event && { clientX: event.clientX, clientY: event.clientY };
    const holder = $('profile-readout'), svg = $('profile'), cam = $('turning-cam');
    let mark = $('profile-point');
    if (!mark) {
      mark = document.createElementNS(SVG, 'circle');
      for (const [key, value] of Object.entries({ id: 'profile-point', fill: '#d07000', visibility: 'hidden' }))
        mark.setAttribute(key, value);
      svg.append(mark);
    }
    let nearest = -1;
    if (good && cam && event) {
      const toCam = cam.getScreenCTM().inverse();
      const at = new DOMPoint(event.clientX, event.clientY).matrixTransform(toCam);
      const edge = new DOMPoint(event.clientX + PROFILE_REACH_PX, event.clientY).matrixTransform(toCam);
      let best = Math.hypot(edge.x - at.x, edge.y - at.y) ** 2;
      const [xs, ys] = good.turn.contour;
      for (let j = 0; j < xs.length; j++) {
        const d = (xs[j] - at.x) ** 2 + (ys[j] - at.y) ** 2;
        if (d < best)
          best = d, nearest = j;
      }
    }
    mark.setAttribute('visibility', nearest < 0 ? 'hidden' : 'visible');
    if (nearest < 0) {
      holder.replaceChildren();
      return;
    }
    // The mark in the profile's own units, where the turning cam puts the point.
    const onSvg = new DOMPoint(good.turn.contour[0][nearest], good.turn.contour[1][nearest])
      .matrixTransform(svg.getScreenCTM().inverse().multiply(cam.getScreenCTM()));
    mark.setAttribute('cx', onSvg.x);
    mark.setAttribute('cy', onSvg.y);
    mark.setAttribute('r', svg.viewBox.baseVal.width / 120);
    const t = designer.text.readout, arm = good.follower.swings ? 1 : 0;
    holder.replaceChildren(item('angle', t.profile, angleOf(nearest), '°'),
                           item('lift', t.lift[arm], good.turn.lifts[nearest], arm ? '°' : 'mm'));
  }

  // Moves the angle slider by `steps` of its step (the keyboard's cursor on the charts).
  function moveCursor(steps, to) {
    const angle = $('angle'), step = Number(angle.step) || 0.1;
    const value = to ?? Math.min(360, Math.max(0, Number(angle.value) + steps * step));
    angle.value = String(value);
    angle.dispatchEvent(new Event('input', { bubbles: true }));
  }

  function setLarge(large) {
    $('views').classList.toggle('charts-large', large);
    const button = $('charts-large');
    button.setAttribute('aria-pressed', String(large));
    button.textContent = large ? designer.text.readout.chartsSmall : designer.text.markup.chartsLarge;
    if (large)
      $('views').scrollTop = 0;
  }

  function start() {
    const view = $('plot-view');
    view.addEventListener('pointermove', (event) => {
      const theta = chartAngle(event);
      pointed = theta === null ? null : indexAt(theta);
      if (pointed !== null)
        pointerLine();
      render();
    });
    view.addEventListener('pointerleave', () => {
      pointed = null;
      render();
    });
    // The keyboard's cursor: the charts take the slider's keys.
    view.addEventListener('keydown', (event) => {
      const keys = { ArrowLeft: [-1], ArrowRight: [1], PageDown: [-10 * good.perDegree], PageUp: [10 * good.perDegree],
                     Home: [0, 0], End: [0, 360 - 1 / good.perDegree] };
      if (!good || !keys[event.key] || event.target.closest('button'))
        return;
      event.preventDefault();
      moveCursor(...keys[event.key]);
    });
    const profile = $('profile');
    profile.addEventListener('pointermove', profilePoint);
    profile.addEventListener('pointerleave', () => profilePoint(null));
    $('charts-large').addEventListener('click', () => setLarge(!$('views').classList.contains('charts-large')));
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && $('views').classList.contains('charts-large'))
        setLarge(false);
    });
  }

  // The cam `shown` drawn (or turned): the read-out follows it, and the profile's finds the contour point now
  // under the pointer.
  function update(shownCam) {
    good = shownCam;
    if (pointed !== null && pointed >= good.view.count)
      pointed = null;
    render();
    if (onProfile)
      profilePoint(onProfile);
  }
  // The page's language changed: the button's text with it.
  function relabel() {
    setLarge($('views').classList.contains('charts-large'));
  }

  designer.readout = { start, update, relabel };
})(window.camDesigner = window.camDesigner || {});
