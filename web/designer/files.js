// The designer's downloads: each file is the command run for it on the last good cam, with the cutter's and the
// fit's fields where they matter; the design is the command's JSON report, which --design reads back.
(function (designer) {
  'use strict';

  const $ = (id) => document.getElementById(id);

  // The download buttons' files, the option that writes each and the form's options it takes.
  const DOWNLOADS = {
    design: { name: 'cam-design.json' },
    table: { name: 'cam-table.csv', option: '--table' },
    'profile-svg': { name: 'cam-profile.svg', option: '--profile', extra: ['--tolerance'] },
    plot: { name: 'cam-plot.svg', option: '--plot' },
    'profile-dxf': { name: 'cam-profile.dxf', option: '--profile', extra: ['--tolerance'] },
    pitch: { name: 'cam-pitch.dxf', option: '--pitch', extra: ['--tolerance'] },
    polar: { name: 'cam-polar.csv', option: '--polar' },
    toolpath: { name: 'cam-toolpath.nc', option: '--toolpath', extra: ['--cutter-radius', '--tolerance', '--feed'] },
    solid: { name: 'cam-solid.stl', option: '--solid', extra: ['--tolerance', '--thickness', '--bore'] },
  };

  // Hides the buttons of the files, and the fields of the options, that this camprofile does not have (marked
  // absent: the form shows a kind's files and fields only where they are there).
  function start() {
    const has = designer.engine.has;
    const absent = (element) => {
      element.dataset.absent = '';
      (element.closest('.field') || element).hidden = true;
    };
    for (const [what, file] of Object.entries(DOWNLOADS))
      if (file.option && !has(file.option))
        absent(document.querySelector(`[data-download="${what}"]`));
    for (const option of ['--cutter-radius', '--tolerance', '--feed', '--thickness', '--bore'])
      if (!has(option))
        absent(document.querySelector(`[data-option="${option}"]`));
  }

  // An option's value for a download: its field's, where the form shows it; a barrel's groove is cut by an end mill
  // of exactly its width, 2 h (the report's h). Empty: the option is not given, the command's default holds.
  function optionValue(option, good) {
    const field = document.querySelector(`[data-option="${option}"]`);
    if (designer.form.visible(field))
      return field.value.trim();
    return option === '--cutter-radius' && good.report.barrel ? String(good.report.barrel.half_width) : '';
  }

  // Saves the file the command writes for the good cam; a refusal shows the command's message below the buttons.
  function download(what, good) {
    const file = DOWNLOADS[what];
    const refusal = $('files-message');
    refusal.hidden = true;
    for (const field of document.querySelectorAll('#files [aria-invalid], [data-in="groove"][aria-invalid]'))
      field.removeAttribute('aria-invalid');
    if (!good)
      return;
    let bytes;
    if (what === 'design') {
      bytes = new TextEncoder().encode(good.reportText);
    } else {
      const extra = [];
      // An empty field is an option not given: the command's default holds.
      for (const option of (file.extra || []).filter(designer.engine.has)) {
        const value = optionValue(option, good);
        if (value !== '')
          extra.push(option, value);
      }
      const result = designer.engine.runFile(good.designText,
                                             ['--json', '--per-degree', String(good.perDegree), file.option],
                                             file.name, extra);
      if (result.status !== 0) {
        const refused = designer.refusals.refusalOf(result.err);
        refusal.textContent = refused.message;
        refusal.hidden = false;
        // The field to change (the cutter, the thickness, the track's depth), marked and given the keyboard.
        const field = designer.refusals.mark(designer.refusals.fieldOf(refused));
        if (field)
          field.focus();
        return;
      }
      bytes = result.bytes;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = file.name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  designer.files = { start, download };
})(window.camDesigner = window.camDesigner || {});
