// A barrel cam in 3-D: the solid the command writes (`cam --solid`, its binary STL read here, the same mesh as the
// download at a coarser tolerance) turning about its axis with the roller standing where the lift puts it, drawn by
// WebGL with one light from the viewer's side. Lengths in mm; the cam's axis is z, the roller's axis on +x, where
// the groove's point of the cam at rest psi = theta (a counter-clockwise cam's -theta) stands at cam angle theta.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // The view's facets within this of the exact walls: some ten thousand of them, finer than a pixel shows.
  const VIEW_TOLERANCE = '0.05';
  // Where the viewer stands: azimuth from +x and elevation above the barrel's middle, radians.
  const AZIMUTH = -0.55, ELEVATION = 0.3;
  const BARREL_COLOUR = [0.55, 0.63, 0.76], ROLLER_COLOUR = [0.93, 0.52, 0.1];
  const ROLLER_SIDES = 32;
  const VERTEX_SHADER = `
    attribute vec3 position, normal;
    uniform mat4 model, camera;
    uniform vec3 light, colour;
    varying vec3 shade;
    void main() {
      gl_Position = camera * model * vec4(position, 1.0);
      shade = colour * (0.35 + 0.65 * max(dot((model * vec4(normal, 0.0)).xyz, light), 0.0));
    }`;
  const FRAGMENT_SHADER = `
    precision mediump float;
    varying vec3 shade;
    void main() { gl_FragColor = vec4(shade, 1.0); }`;

  let gl = null, program = null;
  let barrel = null, roller = null;  // {buffer, count, low, high}: the meshes on the GPU and their extent along z
  let loaded = null;                 // the design text (and points a degree) whose barrel is on the GPU
  let pending = 0;                   // the mesh's run, waiting for the views to be drawn first
  let pose = null;                   // {theta, lift, counterClockwise} last asked
  let shape = null;                  // the report of the barrel on the GPU: its radius, depth and roller

  function start() {
    const canvas = $('solid');
    gl = canvas.getContext('webgl', { antialias: true });
    if (!gl)
      return false;
    const shader = (type, text) => {
      const s = gl.createShader(type);
      gl.shaderSource(s, text);
      gl.compileShader(s);
      return s;
    };
    program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER, VERTEX_SHADER));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER, FRAGMENT_SHADER));
    gl.linkProgram(program);
    gl.enable(gl.DEPTH_TEST);
    window.addEventListener('resize', draw);
    return true;
  }

  // Positions and normals interleaved, three vertices a facet, from a binary STL's bytes; its extent along z.
  function stlMesh(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const count = view.getUint32(80, true);
    const data = new Float32Array(count * 18);
    let low = Infinity, high = -Infinity;
    for (let i = 0; i < count; i++) {
      const at = 84 + 50 * i;
      for (let v = 0; v < 3; v++)
        for (let k = 0; k < 3; k++) {
          const x = view.getFloat32(at + 12 + 12 * v + 4 * k, true);
          data[(3 * i + v) * 6 + k] = x;
          data[(3 * i + v) * 6 + 3 + k] = view.getFloat32(at + 4 * k, true);
          if (k === 2)
            low = Math.min(low, x), high = Math.max(high, x);
        }
    }
    return { data, low, high };
  }

  // The roller on +x, its axis radial, from the groove's bottom to just above the barrel, and the stem that carries
  // it beyond: two cylinders with their ends, at zero lift.
  function rollerMesh(report) {
    const b = report.barrel, rf = report.design.roller_radius;
    const data = [];
    const cylinder = (from, to, r) => {
      const ring = (k) => [Math.cos(2 * Math.PI * k / ROLLER_SIDES), Math.sin(2 * Math.PI * k / ROLLER_SIDES)];
      for (let k = 0; k < ROLLER_SIDES; k++) {
        const [c0, s0] = ring(k), [c1, s1] = ring(k + 1);
        const side = (x, c, s) => [x, r * c, r * s, 0, c, s];
        data.push(...side(from, c0, s0), ...side(to, c0, s0), ...side(to, c1, s1),
                  ...side(from, c0, s0), ...side(to, c1, s1), ...side(from, c1, s1));
        for (const [x, n] of [[from, -1], [to, 1]])
          data.push(x, 0, 0, n, 0, 0, x, r * c0, r * s0, n, 0, 0, x, r * c1, r * s1, n, 0, 0);
      }
    };
    const top = b.radius + 1;
    cylinder(b.radius - b.groove_depth, top, rf);
    cylinder(top, top + 3 * rf, rf / 2);
    return { data: new Float32Array(data), low: -rf, high: rf };
  }

  function upload(mesh) {
    const buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
    gl.bufferData(gl.ARRAY_BUFFER, mesh.data, gl.STATIC_DRAW);
    return { buffer, count: mesh.data.length / 6, low: mesh.low, high: mesh.high };
  }
  function release(mesh) {
    if (mesh)
      gl.deleteBuffer(mesh.buffer);
    return null;
  }

  // Runs the command for the barrel's solid and puts it on the GPU with its roller; nothing where it refuses.
  function load(good) {
    barrel = release(barrel);
    roller = release(roller);
    const result = designer.engine.runFile(good.designText, ['--per-degree', String(good.perDegree), '--solid'],
                                           'view.stl', ['--tolerance', VIEW_TOLERANCE]);
    if (result.status === 0) {
      barrel = upload(stlMesh(result.bytes));
      roller = upload(rollerMesh(good.report));
      shape = good.report;
    }
    draw();
  }

  // Shows the cam `good` in 3-D where it is a barrel: its mesh is made after the other views are drawn.
  function show(good) {
    const barrelShown = good.view.kind === 'barrel' && (gl || start());
    $('solid').hidden = !barrelShown;
    const key = `${good.perDegree} ${good.designText}`;
    if (barrelShown && key !== loaded) {
      clearTimeout(pending);
      loaded = key;
      pending = setTimeout(() => load(good));
    }
  }

  // Column-major 4 x 4 matrices: a turn about z, a move along z.
  const turnAboutZ = (a) => new Float32Array([Math.cos(a), Math.sin(a), 0, 0, -Math.sin(a), Math.cos(a), 0, 0,
                                              0, 0, 1, 0, 0, 0, 0, 1]);
  const alongZ = (z) => new Float32Array([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, z, 1]);

  // The camera: an orthographic view from the viewer's side onto the barrel's middle, all of the barrel and the
  // roller's stem inside the canvas whatever its shape; the light from the viewer's side and above.
  function camera(width, height) {
    const reach = shape.barrel.radius + 1 + 3 * shape.design.roller_radius;
    const middle = (barrel.low + barrel.high) / 2, half = (barrel.high - barrel.low) / 2;
    const eye = [Math.cos(ELEVATION) * Math.cos(AZIMUTH), Math.cos(ELEVATION) * Math.sin(AZIMUTH), Math.sin(ELEVATION)];
    const right = [-eye[1], eye[0], 0].map((v) => v / Math.hypot(eye[0], eye[1]));
    const up = [eye[1] * right[2] - eye[2] * right[1], eye[2] * right[0] - eye[0] * right[2],
                eye[0] * right[1] - eye[1] * right[0]];
    // The extent of the box round the barrel and the stem across and up the view.
    const across = Math.hypot(right[0], right[1]) * reach;
    const tall = Math.abs(up[2]) * half + Math.hypot(up[0], up[1]) * reach;
    const scale = 1.06 * Math.max(across / width, tall / height);
    const w = scale * width, h = scale * height, depth = 2 * (reach + half);
    const row = (v, s) => [v[0] / s, v[1] / s, v[2] / s, -middle * v[2] / s];
    const rows = [row(right, w), row(up, h), row(eye.map((v) => -v), depth), [0, 0, 0, 1]];
    const matrix = new Float32Array(16);
    rows.forEach((r, i) => r.forEach((v, c) => { matrix[c * 4 + i] = v; }));
    const light = [eye[0], eye[1], eye[2] + 0.6].map((v, _, l) => v / Math.hypot(...l));
    return { matrix, light };
  }

  function draw() {
    const canvas = $('solid');
    if (!gl || canvas.hidden)
      return;
    const width = Math.round(canvas.clientWidth * devicePixelRatio);
    const height = Math.round(canvas.clientHeight * devicePixelRatio);
    if (canvas.width !== width || canvas.height !== height)
      canvas.width = width, canvas.height = height;
    gl.viewport(0, 0, width, height);
    gl.clearColor(1, 1, 1, 1);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    if (!barrel || !pose || !width || !height)
      return;
    gl.useProgram(program);
    const view = camera(width, height);
    const uniform = (name) => gl.getUniformLocation(program, name);
    gl.uniformMatrix4fv(uniform('camera'), false, view.matrix);
    gl.uniform3fv(uniform('light'), view.light);
    const turn = (pose.counterClockwise ? 1 : -1) * pose.theta * Math.PI / 180;
    for (const [mesh, model, colour] of [[barrel, turnAboutZ(turn), BARREL_COLOUR],
                                         [roller, alongZ(pose.lift), ROLLER_COLOUR]]) {
      gl.uniformMatrix4fv(uniform('model'), false, model);
      gl.uniform3fv(uniform('colour'), colour);
      gl.bindBuffer(gl.ARRAY_BUFFER, mesh.buffer);
      for (const [name, offset] of [['position', 0], ['normal', 12]]) {
        const at = gl.getAttribLocation(program, name);
        gl.enableVertexAttribArray(at);
        gl.vertexAttribPointer(at, 3, gl.FLOAT, false, 24, offset);
      }
      gl.drawArrays(gl.TRIANGLES, 0, mesh.count);
    }
  }

  // The barrel turned to theta, the roller at the lift there.
  function turnTo(good, theta, lift) {
    pose = { theta, lift, counterClockwise: good.turning.counterClockwise };
    draw();
  }

  designer.solid = { show, turnTo };
})(window.camDesigner = window.camDesigner || {});
