// A barrel cam in 3-D: the solid the command writes (`cam --solid`, its binary STL read here, the same mesh as the
// download at a coarser tolerance) turning about its axis with the roller standing where the lift puts it, drawn by
// three.js with one light from the viewer's side. Lengths in mm; the cam's axis is z, the roller's axis on +x, where
// the groove's point of the cam at rest psi = theta (a counter-clockwise cam's -theta) stands at cam angle theta.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  // The view's facets within this of the exact walls: some ten thousand of them, finer than a pixel shows.
  const VIEW_TOLERANCE = '0.05';
  // Where the viewer stands: azimuth from +x and elevation above the barrel's middle, radians.
  const AZIMUTH = -0.55, ELEVATION = 0.3;
  const BARREL_COLOUR = 0x8ca1c2, ROLLER_COLOUR = 0xed851a;
  const ROLLER_SIDES = 32;
  // The share of its colour a face turned from the light keeps; a face square to the light shows all of it.
  const AMBIENT = 0.35;

  let library = null;               // the promise that three.js is in and its renderer made, or refused
  let renderer = null;              // three.js's renderer on the canvas; false where the browser has no WebGL
  let scene, camera, models;        // three.js's scene, its camera, and in it the barrel and its roller
  let barrel = null, roller = null; // the meshes shown, null where the command refused the solid
  let loaded = null;                // the design text (and points a degree) whose barrel is in the scene
  let pending = 0;                  // the mesh's run, waiting for the views to be drawn first
  let pose = null;                  // {theta, lift, counterClockwise} last asked
  let shape = null;                 // the report of the barrel in the scene: its radius, depth and roller

  // three.js (three_gz.js: its classic build packed, as the page opens from file://, where no module or separate
  // file loads) unpacked and run when a barrel is first shown, and the scene made; a promise of whether it draws.
  function start() {
    library = library || designer.engine.unpackGz(THREE_GZ).then((bytes) => {
      new Function(new TextDecoder().decode(bytes))();
      try {
        renderer = new THREE.WebGLRenderer({ canvas: $('solid'), antialias: true });
      } catch (error) {
        renderer = false;  // no WebGL here: three.js has said why on the console
        return false;
      }
      // Shaded on the colours as given rather than in linear light: the walls' shades stay farther apart, so the
      // groove reads better.
      THREE.ColorManagement.enabled = false;
      renderer.outputColorSpace = THREE.LinearSRGBColorSpace;
      renderer.setClearColor(0xffffff);
      // The light from the viewer's side and above. three.js's lights are physical: an intensity of pi shows a face
      // its own colour.
      const light = new THREE.DirectionalLight(0xffffff, (1 - AMBIENT) * Math.PI);
      light.position.set(...viewerSide());
      light.position.z += 0.6;
      scene = new THREE.Scene();
      models = new THREE.Group();
      scene.add(new THREE.AmbientLight(0xffffff, AMBIENT * Math.PI), light, models);
      camera = new THREE.OrthographicCamera();
      camera.up.set(0, 0, 1);
      window.addEventListener('resize', draw);
      return true;
    });
    return library;
  }

  // The unit vector from the barrel towards the viewer.
  function viewerSide() {
    return [Math.cos(ELEVATION) * Math.cos(AZIMUTH), Math.cos(ELEVATION) * Math.sin(AZIMUTH), Math.sin(ELEVATION)];
  }

  // The facets of a binary STL, flat-shaded, and the box round them.
  function stlGeometry(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const count = view.getUint32(80, true);
    const corners = new Float32Array(count * 9), normals = new Float32Array(count * 9);
    for (let i = 0; i < count; i++)
      for (let k = 0; k < 9; k++) {
        corners[9 * i + k] = view.getFloat32(84 + 50 * i + 12 + 4 * k, true);
        normals[9 * i + k] = view.getFloat32(84 + 50 * i + 4 * (k % 3), true);
      }
    const geometry = new THREE.BufferGeometry();
    geometry.setAttribute('position', new THREE.BufferAttribute(corners, 3));
    geometry.setAttribute('normal', new THREE.BufferAttribute(normals, 3));
    geometry.computeBoundingBox();
    return geometry;
  }

  // The roller on +x, its axis radial, from the groove's bottom to just above the barrel, and the stem that carries
  // it beyond: two cylinders with their ends, at zero lift.
  function rollerModel(report) {
    const b = report.barrel, rf = report.design.roller_radius, top = b.radius + 1;
    const material = new THREE.MeshLambertMaterial({ color: ROLLER_COLOUR });
    const model = new THREE.Group();
    for (const [from, to, r] of [[b.radius - b.groove_depth, top, rf], [top, top + 3 * rf, rf / 2]]) {
      // three.js's cylinder stands on y about its middle.
      const cylinder = new THREE.CylinderGeometry(r, r, to - from, ROLLER_SIDES);
      model.add(new THREE.Mesh(cylinder.rotateZ(-Math.PI / 2).translate((from + to) / 2, 0, 0), material));
    }
    return model;
  }

  // Runs the command for the barrel's solid and puts it in the scene with its roller; nothing where it refuses.
  function load(good, key) {
    // A later design came while three.js was unpacked: its own run follows.
    if (key !== loaded)
      return;
    models.traverse((object) => object.isMesh && (object.geometry.dispose(), object.material.dispose()));
    models.clear();
    barrel = roller = null;
    const result = designer.engine.runFile(good.designText, ['--per-degree', String(good.perDegree), '--solid'],
                                           'view.stl', ['--tolerance', VIEW_TOLERANCE]);
    if (result.status === 0) {
      barrel = new THREE.Mesh(stlGeometry(result.bytes), new THREE.MeshLambertMaterial({ color: BARREL_COLOUR }));
      roller = rollerModel(good.report);
      models.add(barrel, roller);
      shape = good.report;
    }
    draw();
  }

  // Shows the cam `good` in 3-D where it is a barrel: its mesh is made after the other views are drawn.
  function show(good) {
    const barrelShown = good.view.kind === 'barrel' && renderer !== false;
    $('solid').hidden = !barrelShown;
    const key = `${good.perDegree} ${good.designText}`;
    if (barrelShown && key !== loaded) {
      clearTimeout(pending);
      loaded = key;
      pending = setTimeout(() => start().then((drawn) => drawn ? load(good, key) : ($('solid').hidden = true)));
    }
  }

  // The camera: orthographic from the viewer's side onto the barrel's middle, all of the barrel and the roller's
  // stem inside the canvas whatever its shape.
  function aim(width, height) {
    const reach = shape.barrel.radius + 1 + 3 * shape.design.roller_radius;
    const { min, max } = barrel.geometry.boundingBox;
    const middle = (min.z + max.z) / 2, half = (max.z - min.z) / 2, depth = 2 * (reach + half);
    // The box round the barrel and the stem, across the view (level) and up it (leaning back by the elevation).
    const tall = Math.cos(ELEVATION) * half + Math.sin(ELEVATION) * reach;
    const scale = 1.06 * Math.max(reach / width, tall / height);
    Object.assign(camera, { left: -scale * width, right: scale * width, top: scale * height,
                            bottom: -scale * height, near: 0, far: 2 * depth });
    camera.position.set(...viewerSide()).multiplyScalar(depth);
    camera.position.z += middle;
    camera.lookAt(0, 0, middle);
    camera.updateProjectionMatrix();
  }

  function draw() {
    const canvas = $('solid');
    if (!renderer || canvas.hidden)
      return;
    const width = canvas.clientWidth, height = canvas.clientHeight;
    // Sized only when it changed, as sizing a canvas clears it; its style (the page's) left alone.
    const ratio = devicePixelRatio;
    if (canvas.width !== Math.floor(width * ratio) || canvas.height !== Math.floor(height * ratio)) {
      renderer.setPixelRatio(ratio);
      renderer.setSize(width, height, false);
    }
    if (!barrel || !pose || !width || !height) {
      renderer.clear();
      return;
    }
    barrel.rotation.z = (pose.counterClockwise ? 1 : -1) * pose.theta * Math.PI / 180;
    roller.position.z = pose.lift;
    aim(width, height);
    renderer.render(scene, camera);
  }

  // The barrel turned to theta, the roller at the lift there.
  function turnTo(good, theta, lift) {
    pose = { theta, lift, counterClockwise: good.turning.counterClockwise };
    draw();
  }

  designer.solid = { show, turnTo };
})(window.camDesigner = window.camDesigner || {});
