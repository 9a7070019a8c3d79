// The interactive program's page around the terminal, in Japanese or English: its own texts from one table a
// language, the language from the address (#lang=ja|en) or else the browser's, a switch that changes it at once
// and keeps it in the address. The terminal, the program's own texts and the title it sets are not touched.
(function () {
  'use strict';

  const TEXTS = {
    ja: {
      language: '言語', console: 'コンソール', window: 'カム曲線の図',
      help: 'コンソールで質問に答え、図の上でキーを押してください（s、r、w、W、0〜7、c、ESC）。'
            + '図で押したキーは図に届き、「c」と「7」でコンソールへ移って戻ります。',
      designer: 'カム設計（ブラウザで実際のカムを設計する）',
    },
    en: {
      language: 'Language', console: 'console', window: 'window',
      help: 'Answer the dialogue in the terminal; then type the keys in the picture (s, r, w, W, 0–7, c, ESC). '
            + 'Keys typed in the picture go to the picture, and “c” and “7” send you to the terminal and back.',
      designer: 'Cam designer: design a real cam in the browser',
    },
  };

  function show(language) {
    const text = TEXTS[language];
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-text]'))
      element.textContent = text[element.dataset.text];
    for (const element of document.querySelectorAll('[data-text-label]'))
      element.setAttribute('aria-label', text[element.dataset.textLabel]);
    document.getElementById('lang').value = language;
    // The designer opens in the same language.
    document.getElementById('designer-link').href = `designer.html#lang=${language}`;
  }

  const asked = /(^#|&)lang=(ja|en)(&|$)/.exec(location.hash);
  show(asked ? asked[2] : /^ja\b/i.test(navigator.language || '') ? 'ja' : 'en');
  document.getElementById('lang').addEventListener('change', (event) => {
    show(event.target.value);
    history.replaceState(null, '', `#lang=${event.target.value}`);
  });
})();
