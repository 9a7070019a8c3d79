// The designer's calls into camprofile (camprofile.js): the command run on an argument list with its files in the
// module's in-memory file system, the follower's lifts over the turn and where it stands, the design's words.
(function (designer) {
  'use strict';

  // Where camprofile reads the design and writes its files.
  const DESIGN_FILE = '/design.json';
  const OUT = '/out/';
  const LIVE_FILES = { profile: 'profile.svg', plot: 'plot.svg' };

  let module = null;         // the camprofile module
  let outputOptions = '';    // camprofile cam --help, to tell which outputs this build has

  // Runs `camprofile ARGS...`; {status, out, err}.
  function run(args) {
    const status = module.ccall('designerRun', 'number', ['string'], [args.join('\n')]);
    return { status, out: module.UTF8ToString(module._designerStdout()),
             err: module.UTF8ToString(module._designerStderr()) };
  }
  function clearOutputs() {
    for (const name of module.FS.readdir(OUT))
      if (name !== '.' && name !== '..')
        module.FS.unlink(OUT + name);
  }
  function readOutput(name, binary) {
    return module.FS.readFile(OUT + name, binary ? {} : { encoding: 'utf8' });
  }
  // Whether this camprofile's cam command has the option.
  function has(option) { return outputOptions.includes(option + ' '); }

  // Runs the cam of `designText` with the live outputs; {status, err, out, files, turn} with the files read and
  // the follower's lifts over the turn; an accepted design is held for standing().
  function runCam(designText, perDegree) {
    module.FS.writeFile(DESIGN_FILE, designText);
    clearOutputs();
    const args = ['cam', '--design', DESIGN_FILE, '--json', '--per-degree', perDegree,
                  '--profile', OUT + LIVE_FILES.profile];
    if (has('--plot'))
      args.push('--plot', OUT + LIVE_FILES.plot);
    const result = run(args);
    if (result.status !== 0)
      return result;
    result.files = {};
    for (const [what, name] of Object.entries(LIVE_FILES))
      if (module.FS.analyzePath(OUT + name).exists)
        result.files[what] = readOutput(name);
    result.turn = followerTurn(Number(perDegree));
    return result;
  }

  // The follower's lift at the table's angles (as the table's s column) and the contour's largest radius; the
  // design is held for standing().
  function followerTurn(perDegree) {
    const count = module.ccall('designerTurn', 'number', ['string', 'number'], [DESIGN_FILE, perDegree]);
    const values = new Float64Array(module.HEAPF64.buffer, module._designerTurnValues(), count + 1);
    module.ccall('designerFollower', 'number', ['string'], [DESIGN_FILE]);
    return { reach: values[0], lifts: Float64Array.from(values.subarray(1)) };
  }

  // Holds the design `designText` (one the command accepts) for standing() again, after a run of another that the
  // page did not take up.
  function holdFollower(designText) {
    module.FS.writeFile(DESIGN_FILE, designText);
    module.ccall('designerFollower', 'number', ['string'], [DESIGN_FILE]);
  }

  // Where the follower of the last design held stands at the table's angle j / perDegree, in the fixed frame:
  // {x, y} (knife tip, roller centre, or the flat face's centre line on its stem) and the arm's pivot or null.
  function standing(j, perDegree) {
    const at = module._designerFollowerAt(j, perDegree) / Float64Array.BYTES_PER_ELEMENT;
    const v = module.HEAPF64;
    return { x: v[at], y: v[at + 1], pivot: Number.isNaN(v[at + 2]) ? null : { x: v[at + 2], y: v[at + 3] } };
  }

  // Runs `camprofile cam --design DESIGN ...before FILE ...after` for the file `name` of the design
  // `designText`; {status, out, err, bytes}.
  function runFile(designText, before, name, after) {
    module.FS.writeFile(DESIGN_FILE, designText);
    clearOutputs();
    const result = run(['cam', '--design', DESIGN_FILE, ...before, OUT + name, ...after]);
    if (result.status === 0)
      result.bytes = readOutput(name, true);
    return result;
  }

  // Takes up the loaded module; the design's words {laws, followers, segmentKinds, turns} as the engine names them.
  function start(loaded) {
    module = loaded;
    module.FS.mkdir(OUT.slice(0, -1));
    outputOptions = run(['cam', '--help']).out;
    return JSON.parse(module.UTF8ToString(module._designerWords()));
  }

  designer.engine = { start, run, runCam, runFile, holdFollower, standing, has };
})(window.camDesigner = window.camDesigner || {});
