// The cam designer page: the form holds a design object as `camprofile cam --design` reads it; every change runs
// camprofile itself (camprofile.js) on it and shows the command's own report, profile, turn plot and files.
// Start-up, the page's events and the address; reads and writes no storage and fetches nothing: the design lives
// in the form and in the address.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const { engine, form, views, refusals, files, text } = designer;
  const TYPING_PAUSE_MS = 250;
  const TURN_SECONDS = 12;   // one turn of the play button
  // The browser runs the WebAssembly and the drawing code unoptimised at first and compiles faster code once they
  // have run a few times: the cam shown is run and drawn again this often at load (nothing changes on screen), so
  // that a user's first changes are not two or three times slower than the rest.
  const WARM_UP_RUNS = 4;

  let words = null;          // the engine's words of a design
  let defaultDesign = null;  // the cam of `camprofile cam cycloid`
  // The last good cam: {report, reportText, designText, files, perDegree, turn, follower, turning}, the last two
  // the engine's words for its follower and turning sense.
  let good = null;
  let pending = 0;
  let addressPending = 0;
  const updateTimes = [];    // ms from a change taken up to the views redrawn

  // ---- updating ----

  // Runs the form's design; the views change only when the command accepts it.
  function update() {
    clearTimeout(pending);
    const start = performance.now();
    const designText = JSON.stringify(form.design(), null, 2) + '\n';
    const perDegree = $('per_degree').value.trim();
    const result = engine.runCam(designText, perDegree);
    refusals.clear();
    if (result.status !== 0) {
      refusals.show(refusals.refusalOf(result.err));
      document.body.dataset.state = 'refused';
      $('status').textContent = text.refused;
      updateTimes.push(performance.now() - start);
      return false;
    }
    accept(result, perDegree, designText);
    updateTimes.push(performance.now() - start);
    return true;
  }
  function scheduleUpdate() {
    clearTimeout(pending);
    pending = setTimeout(update, TYPING_PAUSE_MS);
  }

  function accept(result, perDegree, designText) {
    const report = JSON.parse(result.out);
    good = { report, reportText: result.out, designText, files: result.files, perDegree: Number(perDegree),
             turn: result.turn, follower: form.named(words.followers, report.design.follower),
             turning: form.named(words.turns, report.design.turn) };
    // The address follows once the views are drawn: a browser may take a while over it.
    clearTimeout(addressPending);
    const address = '#design=' + base64url(JSON.stringify(report.design));
    addressPending = setTimeout(() => history.replaceState(null, '', address));
    views.drawProfile(good);
    views.drawPlot(good);
    views.showReport(good);
    document.body.dataset.state = 'ready';
    $('status').textContent = text.warnings(report.warnings ? report.warnings.length : 0);
    // Forces the layout, so that a timing includes it.
    void document.body.offsetHeight;
  }

  // Opens a design file's text (a design object or a whole report): the command reads it as --design does.
  function openDesign(designText, origin) {
    let design = null;
    try {
      const value = JSON.parse(designText);
      design = value && typeof value === 'object' && value.design ? value.design : value;
    } catch (e) {
      design = null;
    }
    const result = engine.runCam(designText, $('per_degree').value.trim());
    refusals.clear();
    if (result.status !== 0 || !design) {
      // The command took a text the page cannot read: the follower placed is the shown cam's again.
      if (result.status === 0 && good)
        engine.holdFollower(good.designText);
      const why = result.status !== 0 ? refusals.refusalOf(result.err).message : text.notADesign;
      $('form-message').textContent = text.opened(origin, why);
      $('form-message').hidden = false;
      return false;
    }
    form.fill(JSON.parse(result.out).design);
    accept(result, $('per_degree').value.trim(), designText);
    return true;
  }

  // ---- the address ----

  function base64url(plain) {
    const bytes = new TextEncoder().encode(plain);
    let binary = '';
    for (const b of bytes)
      binary += String.fromCharCode(b);
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }
  function fromBase64url(encoded) {
    const binary = atob(encoded.replace(/-/g, '+').replace(/_/g, '/'));
    return new TextDecoder('utf-8', { fatal: true }).decode(Uint8Array.from(binary, (c) => c.charCodeAt(0)));
  }

  // The design in the address, if any and if it is not the one shown.
  function openAddress() {
    const match = /^#design=(.*)$/.exec(location.hash);
    if (!match || (good && match[1] === base64url(JSON.stringify(good.report.design))))
      return true;
    let designText = null;
    try {
      designText = fromBase64url(match[1]);
    } catch (e) {
      designText = null;
    }
    if (designText === null || !openDesign(designText, text.fromAddress)) {
      // The default cam, the command's message kept above the form.
      const why = designText === null ? text.badAddress : $('form-message').textContent;
      form.fill(defaultDesign);
      update();
      $('form-message').textContent = why;
      $('form-message').hidden = false;
      return false;
    }
    return true;
  }

  // ---- events ----

  function turnTo(theta) {
    if (good)
      views.turnTo(good, theta);
  }

  function play() {
    const button = $('play');
    const playing = button.getAttribute('aria-pressed') !== 'true';
    button.setAttribute('aria-pressed', String(playing));
    button.textContent = playing ? text.pause : text.play;
    if (!playing)
      return;
    let last = performance.now();
    const step = (now) => {
      if (button.getAttribute('aria-pressed') !== 'true')
        return;
      const angle = $('angle');
      const theta = (Number(angle.value) + (now - last) / 1000 * 360 / TURN_SECONDS) % 360;
      last = now;
      angle.value = String(theta);
      turnTo(Number(angle.value));
      requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }

  function wire() {
    const designForm = $('design-form');
    // The cutter's fields and the file picker belong to the downloads, not to the cam.
    const ofTheCam = (target) => target.id !== 'open-file' && !(target.dataset.option && target.id !== 'per_degree');
    designForm.addEventListener('input', (event) => {
      if (ofTheCam(event.target))
        scheduleUpdate();
    });
    designForm.addEventListener('change', (event) => {
      if (!ofTheCam(event.target))
        return;
      if (event.target.id === 'follower' || event.target.dataset.field === 'kind' || event.target.dataset.field === 'law')
        form.showFollowerFields();
      update();
    });
    designForm.addEventListener('submit', (event) => event.preventDefault());
    $('segments').addEventListener('click', (event) => {
      const action = event.target.dataset && event.target.dataset.action;
      if (!action)
        return;
      const row = event.target.closest('tr');
      const tbody = row.parentNode;
      if (action === 'up' && row.previousElementSibling)
        tbody.insertBefore(row, row.previousElementSibling);
      else if (action === 'down' && row.nextElementSibling)
        tbody.insertBefore(row.nextElementSibling, row);
      else if (action === 'remove')
        row.remove();
      form.numberRows();
      update();
      const again = action !== 'remove' && row.querySelector(`[data-action="${action}"]`);
      if (again)
        again.focus();
    });
    $('add-segment').addEventListener('click', () => {
      form.addRow();
      update();
      $('segments').tBodies[0].lastElementChild.querySelector('select').focus();
    });
    for (const button of document.querySelectorAll('[data-download]'))
      button.addEventListener('click', () => files.download(button.dataset.download, good));
    $('angle').addEventListener('input', () => turnTo(Number($('angle').value)));
    $('play').addEventListener('click', play);
    $('copy-link').addEventListener('click', () => {
      if (navigator.clipboard)
        navigator.clipboard.writeText(location.href).then(() => { $('status').textContent = text.linkCopied; },
                                                         () => { $('status').textContent = location.href; });
    });
    $('open-file').addEventListener('change', () => {
      const file = $('open-file').files[0];
      if (file)
        file.text().then((contents) => openDesign(contents, file.name));
      $('open-file').value = '';
    });
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
      event.preventDefault();
      const file = event.dataTransfer.files[0];
      if (file)
        file.text().then((contents) => openDesign(contents, file.name));
    });
    window.addEventListener('hashchange', openAddress);
  }

  function start(module) {
    words = engine.start(module);
    form.start(words);
    files.start();
    // The running inputs where this camprofile has them.
    $('running').hidden = !engine.has('--speed');
    wire();
    // The default cam is the command's: `camprofile cam cycloid`. A design in the address replaces it; a bad one
    // leaves the default cam, and the address then names it, with the command's message above the form.
    const address = location.hash;
    defaultDesign = JSON.parse(engine.run(['cam', 'cycloid', '--json']).out).design;
    form.fill(defaultDesign);
    update();
    if (/^#design=/.test(address)) {
      history.replaceState(null, '', address);
      openAddress();
    }
    for (let i = 0; i < WARM_UP_RUNS && good; i++) {
      const perDegree = String(good.perDegree), result = engine.runCam(good.designText, perDegree);
      if (result.status === 0)
        accept(result, perDegree, good.designText);
    }
    if (document.body.dataset.state === 'loading')
      document.body.dataset.state = 'ready';
  }

  // What a test or a curious person can ask the page: the time of each change taken up (ms, from the change to
  // the views redrawn and laid out, or to the refusal shown), and the form's design object.
  window.designer = {
    updateTimes: () => updateTimes.slice(),
    design: () => form.design(),
  };

  createDesigner().then(start);
})(window.camDesigner);
