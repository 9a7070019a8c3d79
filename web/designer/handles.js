// The lift chart's handles: each constraint of a spline segment and each inner point of a table, drawn over the
// command's turn plot where its lift stands, dragged up and down with the pointer or moved with the arrow keys; the
// point's field in the form changes and the cam, its charts, its report and the address follow. Lift in mm (or
// degrees of arm swing), angles in degrees; drawn in the turn plot's own units (y down), on a layer of the same
// viewBox over it.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const SVG = 'http://www.w3.org/2000/svg';
  // A table's inner points are handles up to this many (a measured table's thousands are no handles to pick).
  const MOST_TABLE_HANDLES = 60;
  const RADIUS = 7;
  // A key moves a lift by this share of the chart's grid step, rounded to a tenth of the step; a drag puts it where
  // the pointer is, rounded to a hundredth.
  const KEY_STEPS = { ArrowUp: 0.1, ArrowDown: -0.1, PageUp: 1, PageDown: -1 };
  const KEY_GRAIN = 0.1, DRAG_GRAIN = 0.01;

  let runChange = null;  // runs the form's design at once (main.js's update)
  let shown = null;      // the cam the handles stand on
  let drag = null;       // while a pointer drags: {handle, field, axis}, the lift chart's axis when it began
  let frame = 0;         // a run asked for the next frame (a drag runs the engine at most once a frame)

  // The handles of the shown cam's design: [{segment, point, table, deg, lift}].
  function handlesOf(good) {
    const list = [];
    good.report.design.segments.forEach((segment, i) => {
      const place = good.report.segments[i];
      if (!place)
        return;
      const span = place.to_deg - place.from_deg;
      for (const [j, c] of (segment.constraints || []).entries())
        list.push({ segment: i, point: j, table: false, deg: place.from_deg + c.at * span, lift: c.s });
      const points = (segment.table && segment.table.points) || [];
      if (points.length <= MOST_TABLE_HANDLES)
        for (let j = 1; j + 1 < points.length; j++)
          list.push({ segment: i, point: j, table: true, lift: points[j][1],
                      deg: place.from_deg + (segment.table.x === 'deg' ? points[j][0] : points[j][0] * span) });
    });
    return list;
  }

  // The plot's y of a lift on the chart `axis` ({top, height, low, high}: low at the bottom).
  const yOf = (axis, lift) => axis.top + axis.height - (lift - axis.low) / (axis.high - axis.low) * axis.height;

  // The layer over the turn plot that holds the handles: made once and kept while the plot is patched, so that a
  // handle keeps the focus and the pointer across the redraws its own moves cause.
  function layer() {
    let svg = $('lift-handles');
    if (!svg) {
      svg = document.createElementNS(SVG, 'svg');
      svg.id = 'lift-handles';
      svg.addEventListener('pointerdown', grab);
      svg.addEventListener('pointermove', pull);
      svg.addEventListener('pointerup', release);
      svg.addEventListener('pointercancel', release);
      svg.addEventListener('keydown', key);
    }
    if (svg.parentNode !== $('plot'))
      $('plot').append(svg);
    return svg;
  }

  // The handles of `good` over its turn plot (none without the lift chart's axis), each placed and named.
  function draw(good) {
    shown = good;
    const plot = $('plot').querySelector('svg:not(#lift-handles)'), axis = good.view.liftAxis;
    const list = plot && axis ? handlesOf(good) : [];
    if (!list.length) {
      if ($('lift-handles'))
        $('lift-handles').remove();
      return;
    }
    const svg = layer(), t = designer.text, unit = good.follower.swings ? '°' : ' mm';
    svg.setAttribute('viewBox', plot.getAttribute('viewBox'));
    const kept = Array.from(svg.children);
    list.forEach((h, k) => {
      let handle = kept[k];
      if (!handle) {
        handle = svg.appendChild(document.createElementNS(SVG, 'circle'));
        for (const [name, value] of Object.entries({ class: 'lift-handle', r: RADIUS, tabindex: 0, role: 'slider',
                                                     'aria-orientation': 'vertical' }))
          handle.setAttribute(name, value);
      }
      const x = good.view.plotAxis.x0 + h.deg * good.view.plotAxis.perDegree;
      for (const [name, value] of Object.entries({
        cx: x, cy: yOf(axis, h.lift), 'data-segment': h.segment, 'data-point': h.point,
        'aria-label': t.handleLabel(h.table, h.segment + 1, h.point + 1, Number(h.deg.toFixed(2))),
        'aria-valuenow': h.lift, 'aria-valuetext': `${Number(h.lift.toPrecision(6))}${unit}`,
        'aria-valuemin': axis.low, 'aria-valuemax': axis.high }))
        handle.setAttribute(name, value);
    });
    for (const extra of kept.slice(list.length))
      extra.remove();
  }

  // The form's field a handle moves.
  function fieldOf(handle) {
    return designer.form.pointField(Number(handle.dataset.segment), Number(handle.dataset.point));
  }

  // Puts `lift`, rounded to `grain` of the chart's step, in the handle's field and moves the handle there.
  function setLift(handle, field, lift, grain, axis) {
    const places = Math.max(0, Math.ceil(-Math.log10(grain * axis.step)));
    const value = Number(lift.toFixed(places));
    field.value = String(value);
    handle.setAttribute('cy', yOf(axis, value));
    handle.setAttribute('aria-valuenow', value);
  }

  // The cam run again once the next frame comes (one run a frame while the pointer moves), or at once.
  function follow(now) {
    cancelAnimationFrame(frame);
    frame = 0;
    if (now)
      runChange();
    else
      frame = requestAnimationFrame(() => { frame = 0; runChange(); });
  }

  function grab(event) {
    const handle = event.target.closest('.lift-handle'), field = handle && fieldOf(handle);
    if (!field || !shown.view.liftAxis)
      return;
    event.preventDefault();
    handle.focus();
    handle.setPointerCapture(event.pointerId);
    drag = { handle, field, axis: shown.view.liftAxis };
  }
  // The lift under the pointer, on the chart's axis as it was when the drag began.
  function pull(event) {
    if (!drag)
      return;
    const at = new DOMPoint(event.clientX, event.clientY)
      .matrixTransform(drag.handle.ownerSVGElement.getScreenCTM().inverse());
    const { top, height, low, high } = drag.axis;
    setLift(drag.handle, drag.field, low + (top + height - at.y) / height * (high - low), DRAG_GRAIN, drag.axis);
    follow(false);
  }
  function release() {
    if (!drag)
      return;
    drag = null;
    follow(true);
  }

  // The arrow keys, Page Up and Page Down move the focused handle's lift (not the charts' angle cursor).
  function key(event) {
    const handle = event.target.closest && event.target.closest('.lift-handle');
    const field = handle && event.key in KEY_STEPS ? fieldOf(handle) : null;
    if (!field || !shown.view.liftAxis)
      return;
    event.preventDefault();
    event.stopPropagation();
    const axis = shown.view.liftAxis;
    setLift(handle, field, Number(field.value) + KEY_STEPS[event.key] * axis.step, KEY_GRAIN, axis);
    follow(true);
  }

  // `run` runs the form's design and redraws (update in main.js).
  function start(run) {
    runChange = run;
  }

  designer.handles = { start, draw };
})(window.camDesigner = window.camDesigner || {});
