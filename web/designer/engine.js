// The designer's calls into camprofile (camprofile.js): the command run on an argument list with its files in the
// module's in-memory file system, the follower's lifts over the turn and where it stands, the design's words.
(function (designer) {
  'use strict';

  // Where camprofile reads the design and writes its files.
  const DESIGN_FILE = '/design.json';
  const OUT = '/out/';
  // Each live file in a folder of its own: the command writes a file through a temporary named from the clock
  // beside it, and two made within one tick of the browser's coarse clock in one folder would take the same name.
  const LIVE_FILES = { profile: 'profile/profile.svg', plot: 'plot/plot.svg' };

  let module = null;         // the camprofile module
  let outputOptions = '';    // camprofile cam --help, to tell which outputs this build has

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
  // pictures in the page's language; {status, err, out, files, turn, designText} with the files read, the
  // follower's lifts over the turn and the design as the command read it; an accepted design is held for
  // standing().
  function runCam(designText, perDegree, commandLine) {
    if (!commandLine)
      module.FS.writeFile(DESIGN_FILE, designText);
    clearOutputs();
    const args = ['cam', ...(commandLine || ['--design', DESIGN_FILE]), '--json', '--per-degree', perDegree,
                  '--profile', OUT + LIVE_FILES.profile, ...language()];
    if (has('--plot'))
      args.push('--plot', OUT + LIVE_FILES.plot);
    const result = run(args);
    if (result.status !== 0)
      return result;
    result.designText = designText;
    if (commandLine) {
      // The design as the command read it, for the turn, the files and the address.
      result.designText = JSON.stringify(JSON.parse(result.out).design, null, 2) + '\n';
      module.FS.writeFile(DESIGN_FILE, result.designText);
    }
    result.files = {};
    for (const [what, name] of Object.entries(LIVE_FILES))
      if (module.FS.analyzePath(OUT + name).exists)
        result.files[what] = readOutput(name);
    result.turn = followerTurn(Number(perDegree));
    return result;
  }

  // The follower's lift at the table's angles (as the table's s column), its derivatives per radian there
  // (derivatives[0..2]: ds/dθ, d²s/dθ², d³s/dθ³) and the contour's largest radius; the design is held for standing().
  function followerTurn(perDegree) {
    const count = module.ccall('designerTurn', 'number', ['string', 'number'], [DESIGN_FILE, perDegree]);
    const values = new Float64Array(module.HEAPF64.buffer, module._designerTurnValues(), 4 * count + 1);
    module.ccall('designerFollower', 'number', ['string'], [DESIGN_FILE]);
    const series = (k) => Float64Array.from(values.subarray(1 + k * count, 1 + (k + 1) * count));
    return { reach: values[0], lifts: series(0), derivatives: [series(1), series(2), series(3)] };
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
    const result = run(['cam', '--design', DESIGN_FILE, ...before, OUT + name, ...after, ...language()]);
    if (result.status === 0)
      result.bytes = readOutput(name, true);
    return result;
  }

  // Takes up the loaded module; the design's words {laws, followers, segmentKinds, turns} as the engine names them.
  function start(loaded) {
    module = loaded;
    module.FS.mkdir(OUT.slice(0, -1));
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

  // Whether this camprofile has the command.
  function hasCommand(name) { return run([name, '--help']).status === 0; }

  designer.engine = { start, run, runCam, runFile, runSpectrum, holdFollower, standing, has, hasCommand,
                      noticeText };
})(window.camDesigner = window.camDesigner || {});
