// Every text the designer's script shows, one table a language: labels, status lines, aria-labels and button
// texts. The design's words (laws, followers, segment kinds, turning senses) come from the engine by their names;
// a table gives each name its shown text. A second language is a second table beside `en`.
(function (designer) {
  'use strict';

  const en = {
    // Status lines in the page's header.
    refused: 'Refused: the last good cam is shown.',
    warnings: (n) => (n === 0 ? 'No warnings.' : `${n} warning${n > 1 ? 's' : ''}.`),
    linkCopied: 'Link copied.',
    // The play button.
    play: 'Play',
    pause: 'Pause',
    // The program's rows.
    liftHeading: (swings) => (swings ? 'Lift (° of arm swing)' : 'Lift (mm)'),
    kindLabel: (n) => `segment ${n} kind`,
    angleLabel: (n) => (n === null ? 'angle, degrees' : `segment ${n} angle, degrees`),
    liftLabel: (n, swings) => (n === null ? 'lift' : `segment ${n} lift, ${swings ? 'degrees of arm swing' : 'mm'}`),
    lawLabel: (n) => `segment ${n} law`,
    pointLabel: (law, point) => `law ${law} point ${point}`,
    rowButtons: { up: '↑', down: '↓', remove: '✕' },
    rowButtonLabel: (action, n) => `${{ up: 'move up', down: 'move down', remove: 'remove' }[action]} segment ${n}`,
    // The design's words by their names; a name missing here is shown as it is.
    law: (number, name) => `${number} ${name}`,
    lawTitle: (law) => law.title,
    kinds: { rise: 'rise', dwell: 'dwell', return: 'return' },
    followers: { knife: 'knife edge', roller: 'roller', flat: 'flat face', 'oscillating-roller': 'oscillating roller' },
    turns: { cw: 'clockwise', ccw: 'counter-clockwise' },
    // The views.
    angleValue: (theta) => `${theta.toFixed(1)}°`,
    noPlot: 'This camprofile draws no turn plot.',
    noValue: '—',
    noStretches: 'none',
    stretch: (from, to) => `${from}–${to}°`,
    reportSegment: (n) => `segment ${n}`,
    // Opening a design.
    notADesign: 'not a design',
    fromAddress: 'The design in the address',
    badAddress: 'The design in the address: not base64url text of a design file',
    opened: (origin, why) => `${origin}: ${why}`,
  };

  designer.texts = { en };
  // The language shown.
  designer.text = en;
})(window.camDesigner = window.camDesigner || {});
