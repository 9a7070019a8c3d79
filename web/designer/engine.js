// The designer's calls into camprofile (camprofile.js): the command run on an argument list with its files in the
// module's in-memory file system, a cam's views from its one run (its contour when kept), the design's words.
(function (designer) {
  'use strict';

  // Where camprofile reads the design and writes its files.
  const DESIGN_FILE = '/design.json';
  const MACHINE_FILE = '/machine.json';
  const OUT = '/out/';
  // Where the command reads the inputs the page writes for it (a typed row's table).
  const IN = '/in/';
  // Each live file in a folder of its own: the command writes a file through a temporary named from the clock
  // beside it, and two made within one tick of the browser's coarse clock in one folder would take the same name.
  const LIVE_FILES = { profile: 'profile/profile.svg', plot: 'plot/plot.svg' };

  let module = null;         // the camprofile module
  let outputOptions = '';    // camprofile cam --help, to tell which outputs this build has
  let camRuns = 0;           // runCam's calls into the engine, each result numbered by its own
  const SERIES = 16;         // the series designerCamValues() gives, in its order

  // Runs `camprofile ARGS...`; {status, out, err}.
  function run(args) {
    const status = module.ccall('designerRun', 'number', ['string'], [args.join('\n')]);
    return { status, out: module.UTF8ToString(module._designerStdout()),
             err: module.UTF8ToString(module._designerStderr()) };
  }
  function clearOutputs(folder = OUT) {
    for (const name of module.FS.readdir(folder))
      if (name !== '.' && name !== '..') {
        if (module.FS.isDir(module.FS.stat(folder + name).mode))
          clearOutputs(folder + name + '/');
        else
          module.FS.unlink(folder + name);
      }
  }
  function readOutput(name, binary) {
    return module.FS.readFile(OUT + name, binary ? {} : { encoding: 'utf8' });
  }
  // Whether this camprofile's cam command has the option.
  function has(option) { return outputOptions.includes(option + ' '); }

  // The pictures' language option, where this camprofile has it.
  function language() { return has('--lang') ? ['--lang', designer.language] : []; }

  // Runs the cam of `designText` (or of the command line `commandLine`, when given) with the live outputs, the
  // pictures in the page's language, once: {status, err, out, designText, files: {profile, plot}, turn: {lifts,
  // derivatives (ds/dθ, d²s/dθ², d³s/dθ³ per radian), moves (the follower's dx, dy, turn in degrees), chart (the
  // turn plot's three derivatives, at speed in its units), pressure (degrees), radius (the contour's, mm), contour
  // (its x and y, mm), rollers (a barrel's roller centre on its development at the top and the bottom, u in mm)},
  // view}, the series at the table's angles and `view` the engine's figures of that run (designerCam in
  // designer_web.cpp).
  function runCam(designText, perDegree, commandLine) {
    if (!commandLine)
      module.FS.writeFile(DESIGN_FILE, designText);
    // The engine hands the pictures over (designerCamPicture) without writing their files.
    const args = ['cam', ...(commandLine || ['--design', DESIGN_FILE]), '--json', '--per-degree', perDegree,
                  '--profile', OUT + LIVE_FILES.profile, ...language()];
    if (has('--plot'))
      args.push('--plot', OUT + LIVE_FILES.plot);
    const answer = module.ccall('designerCam', 'number', ['string'], [args.join('\n')]);
    const view = JSON.parse(module.UTF8ToString(answer));
    camRuns++;
    const result = { status: view.status, out: module.UTF8ToString(module._designerStdout()),
                     err: module.UTF8ToString(module._designerStderr()) };
    if (result.status !== 0)
      return result;
    // The design as the command read it, for the files and the address.
    result.designText = commandLine ? JSON.stringify(JSON.parse(result.out).design, null, 2) + '\n' : designText;
    const picture = (k) => module.UTF8ToString(module._designerCamPicture(k)) || undefined;
    result.files = { profile: picture(0), plot: picture(1) };
    // One copy out of the engine's memory (which may move at its next run), the series as views of it.
    const values = new Float64Array(module.HEAPF64.buffer, module._designerCamValues(), SERIES * view.count).slice();
    const series = (k) => values.subarray(k * view.count, (k + 1) * view.count);
    result.turn = { lifts: series(0), derivatives: [series(1), series(2), series(3)],
                    moves: [series(4), series(5), series(6)],
                    chart: [series(7), series(8), series(9)], pressure: series(10), radius: series(11),
                    contour: [series(12), series(13)], rollers: [series(14), series(15)] };
    result.view = view;
    result.run = camRuns;
    return result;
  }

  // The contour path data of the profile of `cam` (a result of runCam, or a cam built from one: {run, designText,
  // perDegree}), as its picture draws it; the engine formats it only when asked, for a design kept.
  function contourOf(cam) {
    if (cam.run !== camRuns && runCam(cam.designText, cam.perDegree).status !== 0)
      return null;
    return module.UTF8ToString(module._designerCamContour()) || null;
  }

  // Runs `camprofile cam --design DESIGN ...before FILE ...after` for the file `name` of the design
  // `designText`; {status, out, err, bytes}.
  function runFile(designText, before, name, after) {
    module.FS.writeFile(DESIGN_FILE, designText);
    clearOutputs();
    const result = run(['cam', '--design', DESIGN_FILE, ...before, OUT + name, ...after, ...language()]);
    if (result.status === 0)
      result.bytes = readOutput(name, true);
    return result;
  }

  // Takes up the loaded module; the design's words {laws, followers, segmentKinds, turns} as the engine names them.
  function start(loaded) {
    module = loaded;
    module.FS.mkdir(OUT.slice(0, -1));
    module.FS.mkdir(IN.slice(0, -1));
    for (const name of Object.values(LIVE_FILES))
      module.FS.mkdir(OUT + name.slice(0, name.indexOf('/')));
    outputOptions = run(['cam', '--help']).out;
    return JSON.parse(module.UTF8ToString(module._designerWords()));
  }

  // Runs `camprofile spectrum LAWS -o FILE --json` in the page's language; {status, out, err, svg}.
  function runSpectrum(laws) {
    clearOutputs();
    const result = run(['spectrum', ...laws.map(String), '-o', OUT + 'spectrum.svg', '--json', ...language()]);
    if (result.status === 0)
      result.svg = readOutput('spectrum.svg');
    return result;
  }

  // The sentence alone of the command's refusal `error` (its JSON object: code, values) in `language`, from the
  // engine's tables; '' where the engine has none.
  function noticeText(error, language) {
    return module.ccall('designerNoticeText', 'string', ['string', 'string'], [JSON.stringify(error), language]);
  }

  // Writes `text` to the engine's files as the command's input `name`; its path there.
  function inputFile(name, text) {
    module.FS.writeFile(IN + name, text);
    return IN + name;
  }

  // Runs `camprofile machine FILE ARGS...` on the machine file's text in the page's language, `outputs` the options
  // that write files with their paths in the output folder ({'--timing': 'timing.svg'}; a folder's ends in '/');
  // {status, out, err, files: {path: bytes}}, every file the run wrote by its path there.
  function runMachine(machineText, args, outputs) {
    module.FS.writeFile(MACHINE_FILE, machineText);
    clearOutputs();
    const paths = [];
    for (const [option, path] of Object.entries(outputs)) {
      if (path.endsWith('/'))
        module.FS.mkdirTree(OUT + path);
      paths.push(option, OUT + path.replace(/\/$/, ''));
    }
    const result = run(['machine', MACHINE_FILE, ...args, ...paths, ...language()]);
    result.files = {};
    const gather = (folder) => {
      for (const name of module.FS.readdir(OUT + folder))
        if (name !== '.' && name !== '..') {
          if (module.FS.isDir(module.FS.stat(OUT + folder + name).mode))
            gather(folder + name + '/');
          else
            result.files[folder + name] = readOutput(folder + name, true);
        }
    };
    if (result.status === 0)
      gather('');
    return result;
  }

  // Whether this camprofile has the command.
  function hasCommand(name) { return run([name, '--help']).status === 0; }

  // The bytes of a gzip-compressed, base64-encoded string (as tools/web/embed_gz.py writes it), unpacked by the
  // browser's own decompressor; a promise.
  function unpackGz(packed) {
    const bytes = Uint8Array.from(atob(packed), (c) => c.charCodeAt(0));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
    return new Response(stream).arrayBuffer();
  }

  // Loads camprofile: its WebAssembly comes out of CAMPROFILE_WASM (camprofile_wasm.js), unpacked and instantiated
  // here rather than fetched, so that the page works from file://; a promise of the module.
  function load() {
    return createDesigner({
      instantiateWasm(imports, receive) {
        unpackGz(CAMPROFILE_WASM).then((bytes) => WebAssembly.instantiate(bytes, imports))
          .then((made) => receive(made.instance, made.module));
        return {};
      },
    });
  }

  designer.engine = { load, start, run, runCam, contourOf, runFile, runSpectrum, runMachine, has, hasCommand,
                      noticeText, unpackGz, inputFile };
})(window.camDesigner = window.camDesigner || {});
