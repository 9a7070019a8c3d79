// Every text the designer shows, one table a language (en, ja): the markup's texts (filled at load by their
// data-text keys), status lines, labels and the report's names. Warnings and refusals are the engine's sentences in
// the page's language, from the tables the command's own come from. The design's words (laws, followers, segment
// kinds, turning senses) come from the engine by their names; a table gives each name its shown text.
(function (designer) {
  'use strict';

  // A number as the page shows a figure: six significant digits, no exponent for ordinary sizes.
  const n = (value) => (Number.isInteger(value) ? String(value) : String(Number(value.toPrecision(6))));
  const deg = (value) => `${n(value)}°`;

  const en = {
    // The markup's texts, by their data-text key.
    markup: {
      pageTitle: 'Cam designer — camcurves', heading: 'Cam designer', programLink: 'The cam curves program',
      guideLink: 'A guide for students (in Japanese)',
      language: 'Language', loading: 'Loading camprofile…', formLabel: 'The cam\'s design',
      programLegend: 'Motion program (from θ = 0°; the rest of the turn dwells at zero lift)',
      colNumber: '#', colKind: 'Kind', colAngle: 'Angle (°)', colLaw: 'Law', colOrder: 'Order',
      addSegment: 'Add a segment', camLegend: 'Cam and follower', base_radius: 'Base radius (mm)',
      follower: 'Follower', roller_radius: 'Roller radius (mm)', offset: 'Offset of the line of motion (mm)',
      pivot_distance: 'Pivot distance from the cam centre (mm)', arm_length: 'Arm length (mm)',
      turn: 'Turning sense', max_pressure_angle_limit_deg: 'Pressure-angle limit (°)',
      grooveLegend: 'Grooved cam', groove: 'Grooved: the roller runs in a track', clearance_mm: 'Track clearance (mm)',
      rim_mm: 'Rim beyond the track (mm)', depth_mm: 'Track depth in the solid (mm)',
      grooveNoSpring: 'A grooved cam holds its roller both ways: no spring and no preload.',
      runningLegend: 'Running (optional; empty fields are not given)', speed_rpm: 'Speed (rev/min)',
      mass_kg: 'Follower mass (kg)', spring_rate_N_mm: 'Spring rate (N/mm)', preload_N: 'Spring preload (N)',
      load_N: 'External load (N)', cam_width_mm: 'Cam width (mm)', youngs_modulus_GPa: 'Young\'s modulus (GPa)',
      poisson: 'Poisson\'s ratio', stiffness_N_mm: 'Follower train stiffness (N/mm)',
      damping_ratio: 'Damping ratio', arm_inertia_kg_m2: 'Arm\'s moment of inertia about its pivot (kg·m²)',
      spring_rate_Nm_rad: 'Torsional spring rate at the pivot (N·m/rad)', preload_Nm: 'Spring torque at rest (N·m)',
      load_Nm: 'External torque about the pivot (N·m)', filesLegend: 'Files', per_degree: 'Points per degree',
      dlDesign: 'Design (JSON)', dlTable: 'Table (CSV)', dlProfileDxf: 'Profile (DXF)', dlProfileSvg: 'Profile (SVG)',
      dlPlot: 'Turn plot (SVG)', dlPitch: 'Pitch curve (DXF)', dlPolar: 'Polar table (CSV)',
      cutter_radius: 'Cutter radius (mm)', tolerance: 'Tolerance (mm)', feed: 'Feed (mm/min)',
      dlToolpath: 'Cutter path (G-code)', thickness: 'Solid thickness (mm)', bore: 'Bore diameter (mm)',
      dlSolid: 'Solid (STL)', openFile: 'Open a design… (or drop it on the page)',
      copyLink: 'Copy the link to this design', profileView: 'The cam and its follower',
      profileImage: 'Cam profile with its follower', play: 'Play', angle: 'Cam angle θ',
      plotView: 'The turn\'s charts', reportView: 'Report', reportHeading: 'Report',
      reportJson: 'The report as camprofile cam --design FILE --json gives it', keep: 'Keep for comparison',
      compareView: 'Compared designs', compareHeading: 'Compared designs', spectrumView: 'Residual vibration spectrum',
      spectrumLaws: 'Laws of the spectrum', spectrumShow: 'Draw the spectrum', printNote: 'Printed from the cam designer',
    },
    // Status lines in the page's header.
    refused: 'Refused: the last good cam is shown.',
    warnings: (count) => (count === 0 ? 'No warnings.' : `${count} warning${count > 1 ? 's' : ''}.`),
    linkCopied: 'Link copied.',
    play: 'Play',
    pause: 'Pause',
    // The program's rows.
    liftHeading: (swings) => (swings ? 'Lift (° of arm swing)' : 'Lift (mm)'),
    kindLabel: (i) => `segment ${i} kind`,
    angleLabel: (i) => (i === null ? 'angle, degrees' : `segment ${i} angle, degrees`),
    liftLabel: (i, swings) => (i === null ? 'lift' : `segment ${i} lift, ${swings ? 'degrees of arm swing' : 'mm'}`),
    lawLabel: (i) => `segment ${i} law`,
    pointLabel: (law, point) => `law ${law} point ${point}`,
    pointNames: ['TA', 'SA', 'TB', 'SB'],
    shapeLabel: (law, name) => `law ${law} shape ${name}`,
    segmentTextLabel: (i) => `segment ${i} as typed: KIND,ANGLE,… (poly, cv)`,
    typedKind: 'typed',
    rowButtons: { up: '↑', down: '↓', remove: '✕' },
    rowButtonLabel: (action, i) => `${{ up: 'move up', down: 'move down', remove: 'remove' }[action]} segment ${i}`,
    // The design's words by their names; a name missing here is shown as it is.
    law: (number, name) => `${number} ${name}`,
    lawNames: {},
    kinds: { rise: 'rise', dwell: 'dwell', return: 'return', poly: 'poly', cv: 'constant velocity', spline: 'spline',
             table: 'table' },
    // A spline's constraints and a table's points in the form.
    pointChoice: { constraints: 'Order ', table: 'x in ' },
    pointChoiceLabel: (points, i) => (points === 'constraints' ? `segment ${i} spline order` : `segment ${i} table's x`),
    tableAxes: { deg: 'degrees', t: 'fractions t' },
    fitName: 'Fit, largest RMS residual (mm) ',
    fitLabel: (i) => `segment ${i} table fit, mm (0 or empty: through every point)`,
    pointsCaption: { constraints: 'Constraints', table: 'Points' },
    pointsNote: {
      constraints: 'The lift S at the fraction F (0–1) of the segment; where given, V per rad and A per rad². Rows ' +
                   'pasted from a spreadsheet fill the table.',
      table: 'Rows pasted from a spreadsheet fill the table.' },
    pointParts: { constraints: ['F', 'S', 'V', 'A'], table: ['x', 'lift'] },
    pointCellLabel: (points, i, j, name) => `segment ${i} ${points === 'constraints' ? 'constraint' : 'point'} ${j} ${name}`,
    removePointLabel: (i, j) => `remove point ${j} of segment ${i}`,
    addPoint: 'Add a point',
    addPointLabel: (i) => `add a point to segment ${i}`,
    // A handle on the lift chart.
    handleLabel: (table, i, j, at) => `lift of segment ${i}'s ${table ? 'table point' : 'constraint'} ${j}, at ${at}°`,
    followers: { knife: 'knife edge', roller: 'roller', flat: 'flat face', 'oscillating-roller': 'oscillating roller' },
    turns: { cw: 'clockwise', ccw: 'counter-clockwise' },
    // The views.
    angleValue: (theta) => `${theta.toFixed(1)}°`,
    noPlot: 'This camprofile draws no turn plot.',
    // The report: its sections, the program table's columns and the figures' names.
    report: {
      warnings: 'Warnings', cam: 'The cam', program: 'Motion program', figures: 'Figures', joints: 'Joints',
      columns: ['#', 'Kind', 'From–to', 'Lift', 'Law', 'Largest pressure angle'],
      // The joint table's columns by the JSON's keys; an infinite jerk (where a jumps) is shown as ∞.
      jointColumns: { at_deg: 'At', s: 'Lift', v_before: 'Velocity before', v_after: 'Velocity after',
                      a_before: 'Acceleration before', a_after: 'Acceleration after', j_before: 'Jerk before',
                      j_after: 'Jerk after' },
      groups: { pressure: 'Pressure angle', curvature: 'Curvature', face: 'Flat face', speed: 'At speed',
                forces: 'Forces and jump', stress: 'Torque and stress', vibration: 'Vibration',
                groove: 'The groove\'s track' },
      follower: 'Follower', base_radius: 'Base radius', roller_radius: 'Roller radius', offset: 'Offset',
      pivot_distance: 'Pivot distance', arm_length: 'Arm length', turn: 'Turning sense',
      limit: 'Pressure-angle limit', riseMax: 'Largest during the rises', returnMax: 'Largest during the returns',
      minConvex: 'Smallest convex radius of the pitch curve', minConcave: 'Smallest concave radius',
      minContour: 'Smallest radius of the contour', concave: 'Concave stretches', undercut: 'Undercut',
      cusps: 'Cusps', infiniteJerk: 'Infinite jerk', contact: 'Contact point on the face', faceWidth: 'Face width needed',
      speed: 'Speed', maxVelocity: 'Largest velocity', maxAcceleration: 'Largest acceleration',
      minAcceleration: 'Smallest acceleration', maxJerk: 'Largest jerk', minForce: 'Smallest contact force',
      maxForce: 'Largest contact force', jump: 'Jump', jumpSpeed: 'Jump speed', preload: 'Preload needed',
      maxTorque: 'Largest camshaft torque', minTorque: 'Smallest camshaft torque', maxPower: 'Largest power',
      stress: 'Largest contact stress', natural: 'Natural frequency', dampingRatio: 'Damping ratio',
      deflection: 'Largest deflection', vibMinForce: 'Smallest contact force with the vibration',
      vibMaxForce: 'Largest contact force with the vibration', vibJump: 'Jump with the vibration',
      residual: (from, to) => `Residual vibration in the dwell ${from}–${to}°`,
      trackWidth: 'Track width', innerWall: 'Smallest radius of curvature of the inner wall',
      outerWall: 'Smallest radius of curvature of the outer wall', innerUndercut: 'Undercut of the inner wall',
      outerUndercut: 'Undercut of the outer wall', crossovers: 'The roller crosses to the other wall at',
      innerStress: 'Largest contact stress on the inner wall', outerStress: 'Largest contact stress on the outer wall',
      withVibration: (name) => `${name}, with the vibration`,
      minArmTorque: 'Smallest torque on the arm', maxArmTorque: 'Largest torque on the arm',
    },
    at: (where) => `at ${deg(where)}`,
    splineLaw: (order) => `order ${order}`,
    tableLaw: (points, largest) => `${points} points, residual up to ${n(largest)} mm`,
    yes: 'yes', no: 'no', none: 'none', infinite: 'infinite',
    stretch: (from, to) => `${n(from)}–${n(to)}°`,
    listSeparator: ', ',
    // Compare.
    pinned: (letter) => `Design ${letter}`,
    current: 'Current',
    bringBack: (letter) => `Bring ${letter} back into the form`,
    unpin: (letter) => `Remove ${letter}`,
    compareFull: 'Three designs are kept: remove one first.',
    compareRows: { pressure: 'Largest pressure angle (°)', convex: 'Smallest convex radius (mm)',
                   contour: 'Smallest contour radius (mm)', velocity: 'Peak ds/dθ', acceleration: 'Peak d²s/dθ²',
                   jerk: 'Peak d³s/dθ³', force: 'Smallest contact force (N)', jumpSpeed: 'Jump speed (rev/min)' },
    chartNames: ['lift s', 'ds/dθ', 'd²s/dθ²', 'd³s/dθ³'],
    // The printed sheet's scale note.
    printScale: (scale) => `Profile at ${scale}`,
    // Opening a design.
    notADesign: 'not a design',
    fromAddress: 'The design in the address',
    badAddress: 'The design in the address: not base64url text of a design file',
    opened: (origin, why) => `${origin}: ${why}`,
    // Warnings and refusals are the engine's own sentences (its tables, by their codes).
    warning: null,
    refusal: null,
  };

  // Japanese: the terms of docs/glossary.md (the textbooks' 揚程, 許容圧力角, 尖点, 不連続, …), the curve names as the
  // interactive program's console spells them.
  const ja = {
    markup: {
      pageTitle: 'カム設計 — カム曲線', heading: 'カム設計', programLink: 'カム曲線プログラム',
      guideLink: '学生向けガイド',
      language: '言語', loading: '読み込み中…', formLabel: 'カムの設計',
      programLegend: '運動区間の構成（θ = 0° から。残りは変位ゼロで停留）',
      colNumber: '番号', colKind: '運動区間', colAngle: '角度（°）', colLaw: 'カム曲線', colOrder: '並べ替え',
      addSegment: '区間を追加', camLegend: 'カムと従動節', base_radius: '基礎円半径（mm）',
      follower: '従動節', roller_radius: 'ローラ半径（mm）', offset: 'オフセット（mm）',
      pivot_distance: '揺動中心距離（カム中心から、mm）', arm_length: 'アーム長さ（mm）',
      turn: '回転方向', max_pressure_angle_limit_deg: '許容圧力角（°）',
      grooveLegend: '溝カム', groove: '溝カムにする（ローラが溝の中を動く）', clearance_mm: '溝のすきま（mm）',
      rim_mm: '溝の外側の縁の幅（mm）', depth_mm: '立体の溝の深さ（mm）',
      grooveNoSpring: '溝カムはローラを両側から拘束するため、ばねと初期ばね力は使いません。',
      runningLegend: '運転条件（任意。空欄は指定なし）', speed_rpm: '回転数（rpm）',
      mass_kg: '従動節の質量（kg）', spring_rate_N_mm: 'ばね定数（N/mm）', preload_N: '初期ばね力（N）',
      load_N: '外力（N）', cam_width_mm: 'カム幅（mm）', youngs_modulus_GPa: '縦弾性係数（GPa）',
      poisson: 'ポアソン比', stiffness_N_mm: '従動系の剛性（N/mm）', damping_ratio: '減衰比',
      arm_inertia_kg_m2: 'アームの揺動中心まわりの慣性モーメント（kg·m²）', spring_rate_Nm_rad: '揺動中心のねじりばね定数（N·m/rad）',
      preload_Nm: '初期ばねトルク（N·m）', load_Nm: '揺動中心まわりの外力トルク（N·m）',
      filesLegend: 'ファイル', per_degree: '1° あたりの点数',
      dlDesign: '設計ファイル（JSON）', dlTable: '数表（CSV）', dlProfileDxf: '輪郭（DXF）', dlProfileSvg: '輪郭（SVG）',
      dlPlot: 'カム線図（SVG）', dlPitch: 'ピッチ曲線（DXF）', dlPolar: '極座標表（CSV）',
      cutter_radius: '工具半径（mm）', tolerance: '許容差（mm）', feed: '送り速度（mm/min）',
      dlToolpath: '工具経路（G コード）', thickness: '立体の厚さ（mm）', bore: '軸穴の直径（mm）',
      dlSolid: '立体（STL）', openFile: '設計ファイルを開く…（ページにドロップしても可）',
      copyLink: 'この設計へのリンクをコピー', profileView: 'カムと従動節',
      profileImage: 'カムの輪郭と従動節', play: '回転', angle: 'カム回転角 θ',
      plotView: 'カム線図', reportView: 'レポート', reportHeading: 'レポート',
      reportJson: 'camprofile cam --design 設計ファイル --json が出力するレポート', keep: '比較用に保存',
      compareView: '比較する設計', compareHeading: '比較する設計', spectrumView: '残留振動スペクトル',
      spectrumLaws: 'スペクトルのカム曲線', spectrumShow: 'スペクトルを描く', printNote: 'カム設計ページから印刷',
    },
    refused: '入力を受け付けられないため、最後の正しいカムを表示しています。',
    warnings: (count) => (count === 0 ? '警告はありません。' : `警告 ${count} 件。`),
    linkCopied: 'リンクをコピーしました。',
    play: '回転',
    pause: '停止',
    liftHeading: (swings) => (swings ? '揺動角（°）' : '揚程（mm）'),
    kindLabel: (i) => `区間 ${i} の種類`,
    angleLabel: (i) => (i === null ? '角度（°）' : `区間 ${i} の角度（°）`),
    liftLabel: (i, swings) => (i === null ? '揚程' : `区間 ${i} の${swings ? '揺動角（°）' : '揚程（mm）'}`),
    lawLabel: (i) => `区間 ${i} のカム曲線`,
    pointLabel: (law, point) => `カム曲線 ${law} の中間点 ${point}`,
    pointNames: ['Ta', 'Sa', 'Tb', 'Sb'],
    shapeLabel: (law, name) => `カム曲線 ${law} の形状 ${name}`,
    segmentTextLabel: (i) => `区間 ${i} の文字入力（種類,角度,…）`,
    typedKind: '文字入力',
    rowButtons: { up: '↑', down: '↓', remove: '✕' },
    rowButtonLabel: (action, i) => `区間 ${i} を${{ up: '上へ移動', down: '下へ移動', remove: '削除' }[action]}`,
    law: (number, name) => `${number} ${name}`,
    lawNames: {
      parabolic: '放物線', harmonic: '単弦曲線', cycloid: 'サイクロイド曲線', 'modified-trapezoid': '変形台形曲線',
      'modified-sine': '変形正弦曲線', 'gutman-f3': 'Gutman F-3曲線', 'modified-constant-velocity': '変形等速度曲線',
      'two-point': '２点中間点指定カム曲線', 'polynomial-345': '3-4-5次多項式曲線', 'polynomial-4567': '4-5-6-7次多項式曲線',
      scca: '正弦・定加速度・余弦曲線',
    },
    kinds: { rise: '上昇', dwell: '停留', return: '下降', poly: '多項式', cv: '等速度', spline: 'スプライン',
             table: '運動表' },
    pointChoice: { constraints: '階数 ', table: 'x の単位 ' },
    pointChoiceLabel: (points, i) => (points === 'constraints' ? `区間 ${i} のスプラインの階数` : `区間 ${i} の運動表の x`),
    tableAxes: { deg: '角度（°）', t: '割合 t' },
    fitName: '残差の二乗平均平方根の上限（mm）',
    fitLabel: (i) => `区間 ${i} の運動表の残差の上限（mm。0 か空欄はすべての点を通る）`,
    pointsCaption: { constraints: '拘束点', table: '点' },
    pointsNote: {
      constraints: '区間の割合 F（0〜1）での変位 S と、指定する場合は V（/rad）と A（/rad²）。表計算ソフトの行を貼り付けると表が埋まります。',
      table: '表計算ソフトの行を貼り付けると表が埋まります。' },
    pointParts: { constraints: ['F', 'S', 'V', 'A'], table: ['x', '変位'] },
    pointCellLabel: (points, i, j, name) => `区間 ${i} の${points === 'constraints' ? '拘束点' : '点'} ${j} の ${name}`,
    removePointLabel: (i, j) => `区間 ${i} の点 ${j} を削除`,
    addPoint: '点を追加',
    addPointLabel: (i) => `区間 ${i} に点を追加`,
    handleLabel: (table, i, j, at) => `区間 ${i} の${table ? '運動表の点' : '拘束点'} ${j}（${at}°）の変位`,
    followers: { knife: 'ナイフエッジ従動節', roller: '直動ローラ従動節', flat: '平面従動節',
                 'oscillating-roller': '揺動ローラ従動節' },
    turns: { cw: '時計回り', ccw: '反時計回り' },
    angleValue: (theta) => `${theta.toFixed(1)}°`,
    noPlot: 'この camprofile はカム線図を描きません。',
    report: {
      warnings: '警告', cam: 'カム', program: '運動区間の構成', figures: '諸量', joints: '接続点',
      columns: ['番号', '運動区間', '範囲', '揚程', 'カム曲線', '最大圧力角'],
      jointColumns: { at_deg: '角度', s: '変位', v_before: '直前の ds/dθ', v_after: '直後の ds/dθ',
                      a_before: '直前の d²s/dθ²', a_after: '直後の d²s/dθ²', j_before: '直前の d³s/dθ³',
                      j_after: '直後の d³s/dθ³' },
      groups: { pressure: '圧力角', curvature: '曲率半径', face: '平面従動節', speed: '運転時の運動',
                forces: '接触力と跳躍', stress: 'トルクと接触応力', vibration: '振動', groove: '溝' },
      follower: '従動節', base_radius: '基礎円半径', roller_radius: 'ローラ半径', offset: 'オフセット',
      pivot_distance: '揺動中心距離', arm_length: 'アーム長さ', turn: '回転方向',
      limit: '許容圧力角', riseMax: '上昇中の最大圧力角', returnMax: '下降中の最大圧力角',
      minConvex: 'ピッチ曲線の凸部の最小曲率半径', minConcave: '凹部の最小曲率半径',
      minContour: '輪郭の最小曲率半径', concave: '凹部', undercut: 'アンダーカット',
      cusps: '尖点（カスプ）', infiniteJerk: '無限大の躍度', contact: '従動節の面上の接触点', faceWidth: '必要な面幅',
      speed: '回転数', maxVelocity: '最大速度', maxAcceleration: '最大加速度', minAcceleration: '最小加速度',
      maxJerk: '最大躍度', minForce: '最小接触力', maxForce: '最大接触力', jump: '跳躍',
      jumpSpeed: '跳躍が始まる回転数', preload: '必要な初期ばね力', maxTorque: '最大カム軸トルク',
      minTorque: '最小カム軸トルク', maxPower: '最大動力', stress: '最大接触応力', natural: '固有振動数',
      dampingRatio: '減衰比', deflection: '最大たわみ', vibMinForce: '振動を含む最小接触力',
      vibMaxForce: '振動を含む最大接触力', vibJump: '振動による跳躍',
      residual: (from, to) => `停留 ${from}〜${to}° の残留振動`,
      trackWidth: '溝幅', innerWall: '内側の溝壁の最小曲率半径', outerWall: '外側の溝壁の最小曲率半径',
      innerUndercut: '内側の溝壁のアンダーカット', outerUndercut: '外側の溝壁のアンダーカット',
      crossovers: 'ローラが反対側の溝壁へ移る角度', innerStress: '内側の溝壁の最大接触応力',
      outerStress: '外側の溝壁の最大接触応力', withVibration: (name) => `${name}（振動を含む）`,
      minArmTorque: 'アームに働く最小トルク', maxArmTorque: 'アームに働く最大トルク',
    },
    at: (where) => `（${deg(where)} で）`,
    splineLaw: (order) => `階数 ${order}`,
    tableLaw: (points, largest) => `${points} 点、残差 最大 ${n(largest)} mm`,
    yes: 'あり', no: 'なし', none: 'なし', infinite: '無限大',
    stretch: (from, to) => `${n(from)}°〜${n(to)}°`,
    listSeparator: '、',
    pinned: (letter) => `設計 ${letter}`,
    current: '現在',
    bringBack: (letter) => `${letter} をフォームに戻す`,
    unpin: (letter) => `${letter} を削除`,
    compareFull: '保存できるのは 3 つまでです。先に 1 つ削除してください。',
    compareRows: { pressure: '最大圧力角（°）', convex: '凸部の最小曲率半径（mm）', contour: '輪郭の最小曲率半径（mm）',
                   velocity: '最大 ds/dθ', acceleration: '最大 d²s/dθ²', jerk: '最大 d³s/dθ³',
                   force: '最小接触力（N）', jumpSpeed: '跳躍が始まる回転数（rpm）' },
    chartNames: ['変位 s', '1階角度微分 ds/dθ', '2階角度微分 d²s/dθ²', '3階角度微分 d³s/dθ³'],
    printScale: (scale) => `輪郭の尺度 ${scale}`,
    notADesign: '設計ファイルではありません',
    fromAddress: 'アドレスの設計',
    badAddress: 'アドレスの設計は、設計ファイルの base64url 文字列ではありません',
    opened: (origin, why) => `${origin}：${why}`,
    // Warnings and refusals are the engine's own sentences in the page's language (its tables, by their codes).
    warning: null,
    refusal: null,
  };

  // The charts' read-out and their large view: the values under the pointer or at the angle's cursor.
  en.markup.chartsLarge = 'Enlarge the charts';
  en.readout = {
    angle: 'cam angle θ', lift: ['lift s', 'arm swing ψ'],
    // The turn plot's derivatives: per radian (translating, the arm), at speed (translating, the arm).
    derivatives: [['ds/dθ', 'd²s/dθ²', 'd³s/dθ³'], ['dψ/dθ', 'd²ψ/dθ²', 'd³ψ/dθ³'],
                  ['velocity v', 'acceleration a', 'jerk j'],
                  ['angular velocity ψ\'', 'angular acceleration ψ\'\'', 'angular jerk ψ\'\'\'']],
    pressure: 'pressure angle φ', radius: 'radius of curvature ρ', straight: '∞ (straight)',
    profile: 'cam angle θ of this contour point', chartsSmall: 'Charts back in the page',
  };
  ja.markup.chartsLarge = 'グラフを拡大';
  ja.readout = {
    angle: 'カム回転角 θ', lift: ['変位 s', '揺動角 ψ'],
    derivatives: [['ds/dθ', 'd²s/dθ²', 'd³s/dθ³'], ['dψ/dθ', 'd²ψ/dθ²', 'd³ψ/dθ³'],
                  ['速度 v', '加速度 a', '躍度 j'],
                  ['角速度 ψ\'', '角加速度 ψ\'\'', '角躍度 ψ\'\'\'']],
    pressure: '圧力角 φ', radius: '曲率半径 ρ', straight: '∞（直線部）',
    profile: 'この輪郭点のカム回転角 θ', chartsSmall: 'グラフを元の大きさに',
  };

  // The kind of cam and a barrel's own: its fields, its files' names (its profile is its development), its 3-D view
  // and its report's figures, the distances from its axis given as values.
  Object.assign(en.markup, {
    cam: 'Kind of cam', barrelLegend: 'Barrel and groove', radius_mm: 'Barrel radius R (mm)',
    groove_depth_mm: 'Groove depth D (mm)', barrel_clearance_mm: 'Groove clearance (mm)',
    barrel_rim_mm: 'Rim beyond the walls (mm)', length_mm: 'Barrel length (mm; empty: lift, groove and rims)',
    dlDevelopmentDxf: 'Development (DXF)', dlDevelopmentSvg: 'Development (SVG)',
    solidImage: 'The barrel turning with its roller, from its solid',
  });
  en.camKinds = { disk: 'disk cam', barrel: 'barrel cam' };
  en.report.groups.barrel = 'The groove on the development';
  en.report.barrel = {
    barrel_radius: 'Barrel radius', groove_depth: 'Groove depth', clearance: 'Groove clearance', rim: 'Rim',
    length: 'Barrel length', halfWidth: 'Half the groove\'s width h',
    pressure: (where, t) => `Largest pressure angle at the ${where} (${t} from the axis)`,
    radius: (where, t) => `Smallest radius of curvature at the ${where} (${t})`,
    depthRadius: (t) => `Smallest radius of curvature over the depth (${t} from the axis)`,
    upperUndercut: 'Undercut of the wall towards +z', lowerUndercut: 'Undercut of the wall towards −z',
    lowerStress: 'Largest contact stress on the wall towards −z',
    upperStress: 'Largest contact stress on the wall towards +z',
    minAxial: 'Smallest axial force', maxAxial: 'Largest axial force',
  };
  Object.assign(ja.markup, {
    cam: 'カムの種類', barrelLegend: '円筒と溝', radius_mm: '円筒半径 R（mm）', groove_depth_mm: '溝の深さ D（mm）',
    barrel_clearance_mm: '溝のすきま（mm）', barrel_rim_mm: '溝壁の外側の縁の幅（mm）',
    length_mm: '円筒の長さ（mm。空欄は揚程・溝幅・縁から）',
    dlDevelopmentDxf: '展開図（DXF）', dlDevelopmentSvg: '展開図（SVG）',
    solidImage: 'ローラとともに回転する円筒カム（立体から）',
  });
  ja.camKinds = { disk: '板カム', barrel: '円筒カム' };
  ja.report.groups.barrel = '展開図上の溝';
  const jaWhere = { top: '上端', pitch: 'ピッチ', bottom: '底' };
  ja.report.barrel = {
    barrel_radius: '円筒半径', groove_depth: '溝の深さ', clearance: '溝のすきま', rim: '縁', length: '円筒の長さ',
    halfWidth: '溝幅の半分 h',
    pressure: (where, t) => `${jaWhere[where]}（軸から ${t}）の最大圧力角`,
    radius: (where, t) => `${jaWhere[where]}（軸から ${t}）の最小曲率半径`,
    depthRadius: (t) => `溝の深さ全体の最小曲率半径（軸から ${t}）`,
    upperUndercut: '+z 側の溝壁のアンダーカット', lowerUndercut: '−z 側の溝壁のアンダーカット',
    lowerStress: '−z 側の溝壁の最大接触応力', upperStress: '+z 側の溝壁の最大接触応力',
    minAxial: '最小の軸方向の力', maxAxial: '最大の軸方向の力',
  };

  // The machine view: several designs on one shaft, the rules between their followers, the shaft's torque.
  Object.assign(en.markup, {
    machineView: 'Machine', machineHeading: 'A machine: several cams on one shaft',
    machineAddCurrent: 'Put the current design on the shaft', machineAddKept: 'Put the kept designs on the shaft',
    machineName: 'Machine name', machineSpeed: 'Shaft speed (rev/min; empty: each cam\'s own)',
    machineFluctuation: 'Coefficient of speed fluctuation for the flywheel',
    machineEmpty: 'No cam on the shaft yet: put the current design or the kept ones on it.',
    machineColCam: 'Cam', machineColPhase: 'Phase (°)', machineColDesign: 'Design', machineRules: 'Rules between followers',
    machineColRule: 'Rule', machineColA: 'Cam a', machineColB: 'Cam b', machineColLevels: 'Levels (mm, or ° of swing)',
    machineColMargin: 'Smallest margin', machineColResult: 'Result', machineAddRule: 'Add a rule',
    machineShaft: 'The shaft', machineNoSpeed: 'Give the shaft\'s speed for its torque and flywheel.',
    machineNoFluctuation: 'Give a coefficient of speed fluctuation for the flywheel.',
    dlMachine: 'Machine file (JSON)', machineEcamPoints: 'E-cam table points',
    machineEcamTolerance: 'or its tolerance (mm)', dlEcam: 'E-cam tables (one CSV a cam, in a zip archive)',
  });
  en.machine = {
    number: n, camName: 'cam', defaultName: 'machine', current: 'the form\'s design', timing: 'Timing diagram',
    nameLabel: (i) => `cam ${i} name`, phaseLabel: (i) => `cam ${i} phase, degrees`, removeCam: (i) => `remove cam ${i}`,
    replaceCam: (i) => `give cam ${i} the form's design`,
    ruleKinds: { clearance: 'clearance', keep_out: 'keep out', before: 'before' },
    ruleFields: { kind: 'kind', a: 'cam a', b: 'cam b' },
    levels: { max_sum_mm: 'lift a + lift b at most', above_a_mm: 'a above', above_b_mm: 'b above' },
    ruleLabel: (i, what) => `rule ${i} ${what}`, removeRule: (i) => `remove rule ${i}`,
    holds: 'holds', broken: (stretches) => `broken over ${stretches}`,
    shaft: { peak: 'Peak torque', mean: 'Mean torque', rms: 'RMS torque', energy: 'Fluctuation of energy ΔE',
             flywheel: 'Flywheel\'s moment of inertia' },
  };
  Object.assign(ja.markup, {
    machineView: '機械', machineHeading: '機械：1 本の軸に複数のカム',
    machineAddCurrent: '現在の設計を軸に追加', machineAddKept: '比較用に保存した設計を軸に追加',
    machineName: '機械の名前', machineSpeed: '軸の回転数（rpm、空欄はカムごとの回転数）',
    machineFluctuation: 'はずみ車の速度変動率',
    machineEmpty: '軸にカムがありません。現在の設計か、比較用に保存した設計を追加してください。',
    machineColCam: 'カム', machineColPhase: '位相（°）', machineColDesign: '設計', machineRules: '従動節間の条件',
    machineColRule: '条件', machineColA: 'カム a', machineColB: 'カム b', machineColLevels: '高さ（mm、揺動角は °）',
    machineColMargin: '最小余裕', machineColResult: '判定', machineAddRule: '条件を追加',
    machineShaft: '軸', machineNoSpeed: '軸トルクとはずみ車は、軸の回転数を入れると求まります。',
    machineNoFluctuation: 'はずみ車は、速度変動率を入れると求まります。',
    dlMachine: '機械ファイル（JSON）', machineEcamPoints: '電子カム表の点数',
    machineEcamTolerance: 'または許容差（mm）', dlEcam: '電子カム表（カムごとの CSV を一つの圧縮ファイルに）',
  });
  ja.machine = {
    number: n, camName: 'カム', defaultName: '機械', current: 'フォームの設計', timing: 'タイミング線図',
    nameLabel: (i) => `カム ${i} の名前`, phaseLabel: (i) => `カム ${i} の位相（°）`, removeCam: (i) => `カム ${i} を削除`,
    replaceCam: (i) => `カム ${i} をフォームの設計に置き換える`,
    ruleKinds: { clearance: 'すきま', keep_out: '同時進入禁止', before: '順序' },
    ruleFields: { kind: '種類', a: 'カム a', b: 'カム b' },
    levels: { max_sum_mm: '揚程の和の上限', above_a_mm: 'a の高さ', above_b_mm: 'b の高さ' },
    ruleLabel: (i, what) => `条件 ${i} の${what}`, removeRule: (i) => `条件 ${i} を削除`,
    holds: '満たす', broken: (stretches) => `違反 ${stretches}`,
    shaft: { peak: '最大軸トルク', mean: '平均軸トルク', rms: '軸トルクの実効値', energy: 'エネルギー変動 ΔE',
             flywheel: 'はずみ車の慣性モーメント' },
  };

  designer.texts = { en, ja };
  // The language shown: Japanese for a browser in Japanese, else English, until the address or the switch says.
  designer.language = /^ja\b/i.test(navigator.language || '') ? 'ja' : 'en';
  designer.text = designer.texts[designer.language];
})(window.camDesigner = window.camDesigner || {});
