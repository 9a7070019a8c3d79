// The cam designer page: the form holds a design object as `camprofile cam --design` reads it; every change runs
// camprofile itself (camprofile.js) on it and shows the command's own report, profile, turn plot and files.
// Start-up, the page's events and the address; reads and writes no storage and fetches nothing: the design lives
// in the form and in the address.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const { engine, form, views, refusals, files, compare, handles } = designer;
  const TYPING_PAUSE_MS = 250;
  const TURN_SECONDS = 12;   // one turn of the play button
  // The browser runs the WebAssembly and the drawing code unoptimised at first and compiles faster code once they
  // have run a few times: the cam shown is run and drawn again this often at load (nothing changes on screen), so
  // that a user's first changes are not two or three times slower than the rest.
  const WARM_UP_RUNS = 4;

  let words = null;          // the engine's words of a design
  let defaultDesign = null;  // the cam of `camprofile cam cycloid`
  // The last good cam: {report, reportText, designText, files, perDegree, turn, view, follower, turning}, `turn`
  // and `view` the engine's series and figures of its run, the last two the engine's words for its follower and
  // turning sense.
  let good = null;
  let pending = 0;
  let addressPending = 0;    // the address writes asked for: only the last one writes
  const updateTimes = [];    // ms from a change taken up to the views redrawn and laid out
  const drawnTimes = [];     // ms from a change taken up to the frame that shows it drawn
  let firstDrawn = null;     // ms from the page's navigation to its first cam drawn and laid out

  // ---- updating ----

  // Runs the form's design; the views change only when the command accepts it.
  function update() {
    clearTimeout(pending);
    const start = performance.now();
    const designText = JSON.stringify(form.design(), null, 2) + '\n';
    const perDegree = $('per_degree').value.trim();
    const result = engine.runCam(designText, perDegree, form.commandLine());
    refusals.clear();
    if (result.status !== 0) {
      refusals.show(refusals.refusalOf(result.err));
      document.body.dataset.state = 'refused';
      $('status').textContent = designer.text.refused;
      updateTimes.push(performance.now() - start);
      timeDrawn(start);
      return false;
    }
    accept(result, perDegree, result.designText);
    updateTimes.push(performance.now() - start);
    timeDrawn(start);
    return true;
  }
  // Times the change taken up at `start` to its frame drawn: a task queued from the frame's animation callback runs
  // once that frame is painted (with the browser's frame pacing off, the next frame does not wait for the display).
  function timeDrawn(start) {
    requestAnimationFrame(() => setTimeout(() => drawnTimes.push(performance.now() - start)));
  }
  function scheduleUpdate() {
    clearTimeout(pending);
    pending = setTimeout(update, TYPING_PAUSE_MS);
  }

  function accept(result, perDegree, designText) {
    const report = JSON.parse(result.out);
    good = { report, reportText: result.out, designText, files: result.files, perDegree: Number(perDegree),
             turn: result.turn, view: result.view, run: result.run, follower: form.named(words.followers, report.design.follower),
             turning: form.named(words.turns, report.design.turn) };
    drawAll();
    document.body.dataset.state = 'ready';
    // Forces the layout, so that a timing includes it.
    void document.body.offsetHeight;
    if (firstDrawn === null)
      firstDrawn = performance.now();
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
      const why = result.status !== 0 ? refusals.refusalOf(result.err).message : designer.text.notADesign;
      $('form-message').textContent = designer.text.opened(origin, why);
      $('form-message').hidden = false;
      return false;
    }
    form.fill(JSON.parse(result.out).design);
    accept(result, $('per_degree').value.trim(), designText);
    return true;
  }

  // The address of the shown design, written once the frame that shows the change is drawn (a browser may take a
  // while over it, and it is no view); only the last change's.
  function writeAddress(address) {
    const mine = ++addressPending;
    requestAnimationFrame(() => setTimeout(() => setTimeout(() => {
      if (mine === addressPending)
        history.replaceState(null, '', address);
    })));
  }

  // The views of the good cam and the kept ones, the status line, and the address once they are drawn.
  function drawAll() {
    writeAddress(addressOf(good.report.design));
    views.drawProfile(good);
    views.drawPlot(good);
    handles.draw(good);
    compare.draw(good);
    views.showReport(good);
    $('status').textContent = designer.text.warnings((good.report.warning_codes || good.report.warnings || []).length);
  }

  // The shown cam's lift at the fraction x of segment `index` (at its ends the joints' own lifts), or null: where
  // a point added in the form starts.
  function shownLift(index, x) {
    const place = good && good.report.segments[index];
    if (!place)
      return null;
    const theta = place.from_deg + x * (place.to_deg - place.from_deg);
    const joint = (good.report.joints || []).find((j) => Math.abs(j.at_deg - theta % 360) < 1e-9);
    return joint ? joint.s : good.turn.lifts[Math.round(theta * good.perDegree) % good.view.count];
  }

  // ---- the language ----

  // Shows the page in `language` (en, ja): the markup's texts, the form's choices and the views, the pictures
  // drawn again by the engine in that language.
  function setLanguage(language) {
    if (!designer.texts[language])
      return;
    designer.language = language;
    designer.text = designer.texts[language];
    document.documentElement.lang = language;
    const markup = designer.text.markup;
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = markup[element.dataset.text];
    for (const element of document.querySelectorAll('[data-text-label]'))
      element.setAttribute('aria-label', markup[element.dataset.textLabel]);
    document.title = markup.pageTitle;
    $('lang').value = language;
    const playing = $('play').getAttribute('aria-pressed') === 'true';
    $('play').textContent = playing ? designer.text.pause : designer.text.play;
    if (!words)
      return;
    designer.readout.relabel();
    form.relabel();
    designer.machine.relabel();
    spectrumChoices();
    if (good) {
      update();
      drawSpectrum();
    }
  }

  // ---- the spectrum ----

  const SPECTRUM_LAWS = ['cycloid', 'modified-trapezoid', 'modified-sine'];
  // The laws the spectrum takes: those without points or a shape to give.
  function spectrumChoices() {
    const laws = words.laws.map((word, number) => ({ word, number }))
      .filter(({ word }) => !word.takesPoints && !word.takesShape);
    [1, 2, 3].forEach((k) => {
      const select = $(`spectrum-law-${k}`);
      const value = select.value || String(words.laws.findIndex((w) => w.name === SPECTRUM_LAWS[k - 1]));
      select.replaceChildren(...laws.map(({ word, number }) => new Option(
        designer.text.law(number, designer.text.lawNames[word.name] || word.name), String(number))));
      select.value = value;
      select.setAttribute('aria-label', `${designer.text.markup.spectrumLaws} ${k}`);
    });
  }
  function drawSpectrum() {
    if ($('spectrum-view').hidden)
      return;
    const laws = [1, 2, 3].map((k) => $(`spectrum-law-${k}`).value);
    const result = engine.runSpectrum(laws);
    $('spectrum-message').hidden = result.status === 0;
    if (result.status !== 0) {
      $('spectrum-message').textContent = refusals.refusalOf(result.err).message;
      return;
    }
    const template = document.createElement('template');
    template.innerHTML = result.svg.replace(/^<\?xml[^>]*>\s*/, '');
    const svg = template.content.querySelector('svg');
    svg.removeAttribute('width');
    svg.removeAttribute('height');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', designer.text.markup.spectrumView);
    $('spectrum').replaceChildren(svg);
  }

  // ---- compare ----

  function keep() {
    if (!good)
      return;
    if (!compare.keep(good)) {
      $('status').textContent = designer.text.compareFull;
      return;
    }
    drawAll();
  }
  // Brings a kept design back into the form, or removes it.
  function compareAction(action, letter) {
    const pin = compare.find(letter);
    if (!pin)
      return;
    if (action === 'unpin') {
      compare.remove(letter);
      drawAll();
    } else {
      form.fill(JSON.parse(pin.designText));
      update();
    }
  }
  // Keeps the design `designText` under the next letter: run once for its report, turn and contour.
  function keepDesign(designText) {
    const perDegree = $('per_degree').value.trim();
    const result = engine.runCam(designText, perDegree);
    if (result.status !== 0)
      return false;
    compare.keep({ designText, report: JSON.parse(result.out), turn: result.turn, perDegree: Number(perDegree),
                   view: result.view, run: result.run });
    return true;
  }

  // ---- the address ----

  // The address of the shown design: the language, the design, and the kept designs by letter, each design as
  // base64url text of its JSON.
  function addressOf(design) {
    const parts = [`lang=${designer.language}`, `design=${base64url(JSON.stringify(design))}`];
    for (const pin of compare.kept())
      parts.push(`${pin.letter.toLowerCase()}=${base64url(JSON.stringify(JSON.parse(pin.designText)))}`);
    parts.push(...designer.machine.addressParts());
    return '#' + parts.join('&');
  }
  function addressParts() {
    const parts = {};
    for (const part of location.hash.replace(/^#/, '').split('&')) {
      const at = part.indexOf('=');
      if (at > 0)
        parts[part.slice(0, at)] = part.slice(at + 1);
    }
    return parts;
  }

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

  // The language, the kept designs and the design in the address, if any and if they are not those shown.
  function openAddress() {
    const parts = addressParts();
    if (parts.lang && parts.lang !== designer.language)
      setLanguage(parts.lang);
    const letters = compare.LETTERS.filter((l) => parts[l.toLowerCase()]);
    const keptNow = compare.kept().map((p) => base64url(JSON.stringify(JSON.parse(p.designText))));
    const keptThere = letters.map((l) => parts[l.toLowerCase()]);
    if (keptNow.join() !== keptThere.join()) {
      for (const pin of compare.kept())
        compare.remove(pin.letter);
      for (const encoded of keptThere) {
        try {
          keepDesign(fromBase64url(encoded));
        } catch (e) {
          // A kept design the address spoils is left out.
        }
      }
      if (good && !parts.design)
        drawAll();
    }
    designer.machine.openAddress(parts.machine);
    if (!parts.design || (good && parts.design === base64url(JSON.stringify(good.report.design)))) {
      if (good)
        drawAll();
      return true;
    }
    let designText = null;
    try {
      designText = fromBase64url(parts.design);
    } catch (e) {
      designText = null;
    }
    if (designText === null || !openDesign(designText, designer.text.fromAddress)) {
      // The default cam, the command's message kept above the form.
      const why = designText === null ? designer.text.badAddress : $('form-message').textContent;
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
    button.textContent = playing ? designer.text.pause : designer.text.play;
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
    const ofTheCam = (target) => target.id !== 'open-file' && target.id !== 'lang' &&
                                 !(target.dataset.option && target.id !== 'per_degree');
    designForm.addEventListener('input', (event) => {
      if (ofTheCam(event.target))
        scheduleUpdate();
    });
    designForm.addEventListener('change', (event) => {
      if (!ofTheCam(event.target))
        return;
      if (event.target.dataset.field === 'kind')
        form.kindChosen(event.target.closest('tr'));
      if (['cam', 'follower', 'groove'].includes(event.target.id) || ['kind', 'law'].includes(event.target.dataset.field))
        form.showFollowerFields();
      update();
    });
    designForm.addEventListener('submit', (event) => event.preventDefault());
    $('segments').addEventListener('click', (event) => {
      const action = event.target.dataset && event.target.dataset.action;
      if (!action)
        return;
      if (action === 'add-point' || action === 'remove-point') {
        form.pointAction(event.target);
        form.numberRows();
        update();
        return;
      }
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
    $('segments').addEventListener('paste', form.pastePoints);
    $('add-segment').addEventListener('click', () => {
      form.addRow();
      update();
      $('segments').tBodies[0].lastElementChild.querySelector('select').focus();
    });
    for (const button of document.querySelectorAll('[data-download]'))
      button.addEventListener('click', () => files.download(button.dataset.download, good));
    $('angle').addEventListener('input', () => turnTo(Number($('angle').value)));
    $('play').addEventListener('click', play);
    $('lang').addEventListener('change', () => setLanguage($('lang').value));
    $('keep').addEventListener('click', keep);
    $('compare').addEventListener('click', (event) => {
      const button = event.target.closest('[data-compare]');
      if (button)
        compareAction(button.dataset.compare, button.dataset.letter);
    });
    $('spectrum-show').addEventListener('click', drawSpectrum);
    $('copy-link').addEventListener('click', () => {
      if (navigator.clipboard)
        navigator.clipboard.writeText(location.href).then(() => { $('status').textContent = designer.text.linkCopied; },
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
    form.start(words, shownLift);
    handles.start(update);
    files.start();
    // The running inputs and the spectrum where this camprofile has them (the vibration's and the arm's: the form).
    $('running').hidden = !engine.has('--speed');
    $('spectrum-view').hidden = !engine.hasCommand('spectrum');
    spectrumChoices();
    wire();
    designer.readout.start();
    designer.machine.start({ good: () => good, changed: () => good && writeAddress(addressOf(good.report.design)),
                             encode: base64url, decode: fromBase64url });
    // The default cam is the command's: `camprofile cam cycloid`. A design in the address replaces it; a bad one
    // leaves the default cam, and the address then names it, with the command's message above the form.
    const address = location.hash;
    defaultDesign = JSON.parse(engine.run(['cam', 'cycloid', '--json']).out).design;
    form.fill(defaultDesign);
    update();
    if (/(^#|&)(design|lang|a|b|c|machine)=/.test(address)) {
      history.replaceState(null, '', address);
      openAddress();
    }
    drawSpectrum();
    for (let i = 0; i < WARM_UP_RUNS && good; i++) {
      const perDegree = String(good.perDegree), result = engine.runCam(good.designText, perDegree);
      if (result.status === 0)
        accept(result, perDegree, good.designText);
    }
    if (document.body.dataset.state === 'loading')
      document.body.dataset.state = 'ready';
  }

  // What a test or a curious person can ask the page: the time of each change taken up (ms, from the change to
  // the views redrawn and laid out, or to the refusal shown; and to the frame that shows it painted), the load's
  // time to the first cam drawn, and the form's design object.
  window.designer = {
    updateTimes: () => updateTimes.slice(),
    drawnTimes: () => drawnTimes.slice(),
    firstDrawn: () => firstDrawn,
    design: () => form.design(),
  };

  setLanguage(/(^#|&)lang=ja(&|$)/.test(location.hash) ? 'ja'
              : /(^#|&)lang=en(&|$)/.test(location.hash) ? 'en' : designer.language);
  engine.load().then(start);
})(window.camDesigner);
