"""The cam designer page (build-web/designer.html) in headless Chromium against the camprofile command: for each
design, set through the form and through the address, the page's report JSON and every file it downloads equal what
`camprofile cam --design FILE` gives (numbers within 1e-12 relative, all else byte for byte); a refused field shows
the command's message and leaves the cam as it was; the follower stands where the command's table and help put it.
In both languages (Japanese and English): every text key in both tables, no Latin word in the Japanese page's
visible text outside units, symbols and file names, the switch, three kept designs surviving the address, the
printed sheet on at most two pages, no serious or critical axe-core violation; two kept designs on one shaft giving
what `camprofile machine` gives; in Firefox ESR (where it is installed) the default cam computed and drawn. With --time-changes (make bench), also the time from a change to
the redrawn views over 100 changes, in two browsers, and with three designs kept.
Usage: designer_test.py BUILD_WEB/designer.html CAMPROFILE [--time-changes]"""
import base64
import io
import json
import math
import os
import re
import shutil
import statistics
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse
import zipfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from chromium import chromium, file_url, require_page, wait_until

PAGE, CAMPROFILE = sys.argv[1], sys.argv[2]
# A measurement, not a check: make bench asks for it, make test does not.
TIME_CHANGES = '--time-changes' in sys.argv[3:]
TOLERANCE = 1e-12

SPLINE = 'spline and table'
# Six cams that reach every kind of cam, follower field and view. The roller program's base circle is too small
# for its roller in the second rise (undercut: the page must refuse its DXF as the command does); the oscillating
# arm runs with its moment of inertia and its spring and preload as torques; the grooved cam takes no spring, and
# its track, walls' crossovers and stresses are in its report and files; the barrel turns the other way, its
# groove wider than its roller, its files its development, turn plot, solid and four-axis path; the last moves
# through a spline's constraints and a table's points.
DESIGNS = {
    'roller program with an undercut': {
        'segments': [
            {'kind': 'rise', 'angle_deg': 60, 'lift': 20, 'law': 4},
            {'kind': 'dwell', 'angle_deg': 30},
            {'kind': 'rise', 'angle_deg': 40, 'lift': 25, 'law': 2},
            {'kind': 'dwell', 'angle_deg': 50},
            {'kind': 'return', 'angle_deg': 90, 'lift': 45, 'law': 7, 'points': [0.25, 0.2, 0.75, 0.8]},
            {'kind': 'dwell', 'angle_deg': 90},
        ],
        'base_radius': 25, 'follower': 'roller', 'roller_radius': 24, 'offset': -4,
        'running': {'speed_rpm': 300, 'mass_kg': 0.8, 'spring_rate_N_mm': 2, 'preload_N': 40, 'cam_width_mm': 12},
    },
    'flat face': {
        'segments': [
            {'kind': 'rise', 'angle_deg': 100, 'lift': 15, 'law': 8},
            {'kind': 'dwell', 'angle_deg': 60},
            {'kind': 'return', 'angle_deg': 120, 'lift': 15, 'law': 9},
        ],
        'base_radius': 45, 'follower': 'flat', 'offset': 6, 'turn': 'ccw', 'max_pressure_angle_limit_deg': 25,
        'running': {'speed_rpm': 600, 'mass_kg': 0.3, 'spring_rate_N_mm': 5, 'preload_N': 80, 'load_N': -10,
                    'cam_width_mm': 8, 'youngs_modulus_GPa': 200, 'poisson': 0.29},
    },
    'oscillating roller': {
        'segments': [
            {'kind': 'rise', 'angle_deg': 90, 'lift': 15, 'law': 5},
            {'kind': 'dwell', 'angle_deg': 45},
            {'kind': 'return', 'angle_deg': 110, 'lift': 15, 'law': 3},
        ],
        'base_radius': 40, 'follower': 'oscillating-roller', 'roller_radius': 10, 'pivot_distance': 110,
        'arm_length': 85,
        'running': {'speed_rpm': 300, 'arm_inertia_kg_m2': 0.002, 'spring_rate_Nm_rad': 5, 'preload_Nm': 1,
                    'cam_width_mm': 10},
    },
    'grooved roller at speed': {
        'segments': [{'kind': 'rise', 'angle_deg': 120, 'lift': 20, 'law': 2}, {'kind': 'dwell', 'angle_deg': 60},
                     {'kind': 'return', 'angle_deg': 120, 'lift': 20, 'law': 4}],
        'base_radius': 50, 'follower': 'roller', 'roller_radius': 8, 'offset': 3,
        'groove': {'clearance_mm': 0.4, 'rim_mm': 6, 'depth_mm': 4},
        'running': {'speed_rpm': 600, 'mass_kg': 0.5, 'cam_width_mm': 10},
    },
    'barrel at speed': {
        'cam': 'barrel',
        'segments': [{'kind': 'rise', 'angle_deg': 90, 'lift': 30, 'law': 2}, {'kind': 'dwell', 'angle_deg': 90},
                     {'kind': 'return', 'angle_deg': 90, 'lift': 30, 'law': 4}],
        'follower': 'roller', 'roller_radius': 8, 'turn': 'ccw',
        'barrel': {'radius_mm': 50, 'groove_depth_mm': 10, 'clearance_mm': 0.4, 'rim_mm': 6},
        'running': {'speed_rpm': 300, 'mass_kg': 0.5},
    },
    # In the form the constraints and the table's points are pasted as a spreadsheet gives them (tab-separated, the
    # table with its header); the table's points are a cycloid return's lifts to two decimals.
    SPLINE: {
        'segments': [
            {'kind': 'spline', 'angle_deg': 150, 'lift': 20, 'order': 5,
             'constraints': [{'at': 0.25, 's': 4}, {'at': 0.5, 's': 11, 'v': 8}, {'at': 0.75, 's': 18}]},
            {'kind': 'dwell', 'angle_deg': 40},
            {'kind': 'table', 'angle_deg': 120, 'fit': 0.01, 'table': {'x': 'deg', 'points': [
                [0, 20], [20, 19.42], [40, 16.09], [60, 10], [80, 3.91], [100, 0.58], [120, 0]]}},
        ],
        'base_radius': 50, 'follower': 'roller', 'roller_radius': 10,
    },
}


def run(*args, check=True):
    result = subprocess.run([CAMPROFILE, *args], capture_output=True)
    if check and result.returncode != 0:
        raise AssertionError(f'camprofile {" ".join(args)}: {result.stderr.decode()}')
    return result


def command_refusal(result):
    """The refusal of a run with --json: its JSON error object."""
    return json.loads(result.stderr)['error']


# ---- comparing files: numbers within TOLERANCE of each other, the text between them byte for byte ----

NUMBER = re.compile(rb'-?\d+(?:\.\d+)?(?:[eE][-+]?\d+)?')


def differences(page, native):
    """Where two files differ beyond the rule, as a short text; '' when they agree."""
    a, b = NUMBER.split(page), NUMBER.split(native)
    na, nb = NUMBER.findall(page), NUMBER.findall(native)
    if a != b or len(na) != len(nb):
        for i, (x, y) in enumerate(zip(page, native)):
            if x != y:
                return f'text differs at byte {i}: {page[max(0, i - 40):i + 40]!r} / {native[max(0, i - 40):i + 40]!r}'
        return f'lengths differ: {len(page)} / {len(native)}'
    for x, y in zip(na, nb):
        fx, fy = float(x), float(y)
        # Relative, with numbers below 1 compared absolutely (a millimetre's 1e-12 is far below any tolerance).
        error = abs(fx - fy) / max(abs(fx), abs(fy), 1.0)
        if error > TOLERANCE:
            return f'number {x!r} / {y!r}: {error:.3g} relative'
    return ''


# Where an extremum lies (keys ending in _at_deg): the search stops where the last bits of the function's values
# decide, and at a smooth extremum f = f* - c (x - x*)^2 a last-bit change of f moves x* by about its square root.
LOCATION_TOLERANCE = 1e-7


def json_differences(page, native, where='report', tolerance=TOLERANCE):
    """The first place where two JSON values differ beyond the rule, as a short text; '' when they agree. Numbers
    within tolerance relative (LOCATION_TOLERANCE for an extremum's place), everything else equal."""
    if isinstance(native, dict):
        if not isinstance(page, dict) or list(page) != list(native):
            return f'{where}: keys {list(page) if isinstance(page, dict) else page} / {list(native)}'
        return next((d for k in native for d in [json_differences(
            page[k], native[k], f'{where}.{k}', LOCATION_TOLERANCE if k.endswith('_at_deg') else tolerance)] if d), '')
    if isinstance(native, list):
        if not isinstance(page, list) or len(page) != len(native):
            return f'{where}: {page} / {native}'
        return next((d for i, v in enumerate(native) for d in [json_differences(page[i], v, f'{where}[{i}]', tolerance)]
                     if d), '')
    if isinstance(native, float) or isinstance(page, float):
        ok = isinstance(page, (int, float)) and abs(page - native) <= tolerance * max(abs(page), abs(native), 1e-300)
        if ok and abs(page - native) > TOLERANCE * max(abs(page), abs(native), 1e-300):
            LOCATIONS_BEYOND.append(f'{where}: {abs(page - native) / abs(native):.1e}')
        return '' if ok else f'{where}: {page!r} / {native!r}'
    return '' if page == native and type(page) is type(native) else f'{where}: {page!r} / {native!r}'


LOCATIONS_BEYOND = []  # extremum places that differ by more than TOLERANCE (within LOCATION_TOLERANCE)


# ---- the page ----

class Designer:
    def __init__(self, browser, downloads):
        self.browser, self.downloads = browser, downloads

    def open(self, address=''):
        """A fresh load of the page (not a change of the address within it)."""
        self.browser.get('about:blank')
        self.browser.get(file_url(PAGE) + address)
        wait_until(lambda: self.state() in ('ready', 'refused'), 30, 'the designer to load')

    def state(self):
        return self.browser.find_element(By.TAG_NAME, 'body').get_attribute('data-state')

    def report_json(self):
        return self.browser.execute_script("return document.getElementById('report-json').textContent")

    def updates(self):
        return len(self.browser.execute_script('return window.designer.updateTimes()'))

    def changed(self, action):
        """Runs action (which changes one field) and waits until the page has taken the change up."""
        before = self.updates()
        action()
        wait_until(lambda: self.updates() > before, 10, 'the change to be taken up')

    def type_into(self, element, text):
        # Control-A, the modifier released (NULL), the text and the tab key in one command.
        self.changed(lambda: element.send_keys(Keys.CONTROL, 'a', Keys.NULL, text, Keys.TAB))

    def field(self, key):
        """The form's field of a design key, within its object where named so ("groove.rim_mm", "barrel.rim_mm")."""
        within, _, key = key.rpartition('.')
        place = f'[data-in="{within}"]' if within else ''
        return self.browser.find_element(
            By.CSS_SELECTOR, f'#design-form :is([data-key="{key}"], [data-arm-key="{key}"]){place}')

    def paste(self, element, text):
        """Pastes text into a field as the browser does: a paste event carrying it as its clipboard's data."""
        self.changed(lambda: self.browser.execute_script(
            "const data = new DataTransfer(); data.setData('text/plain', arguments[1]); arguments[0].dispatchEvent("
            "new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}))", element, text))

    def choose(self, element, value):
        if element.get_attribute('value') != value:
            self.changed(lambda: Select(element).select_by_value(value))

    def set_design(self, design, typed=True):
        """Types a design into the form as a user would: kind of cam and follower first, then the segments' rows, then
        the rest. Not `typed`, the text fields are filled as an input event would leave them, the cam run once at the
        end (a typed field runs it as it is left): the lists, buttons and pastes as typed."""
        type_into = self.type_into
        if not typed:
            type_into = lambda element, text: self.browser.execute_script(
                "arguments[0].value = arguments[1]; arguments[0].dispatchEvent(new Event('input', {bubbles: true}))",
                element, text)
        self.choose(self.field('cam'), design.get('cam', 'disk'))
        self.choose(self.field('follower'), design['follower'])
        rows = lambda: self.browser.find_elements(By.CSS_SELECTOR, '#segments > tbody > tr')
        while len(rows()) < len(design['segments']):
            self.changed(self.browser.find_element(By.ID, 'add-segment').click)
        while len(rows()) > len(design['segments']):
            self.changed(rows()[-1].find_element(By.CSS_SELECTOR, '[data-action="remove"]').click)
        for row, segment in zip(rows(), design['segments']):
            cell = lambda name: row.find_element(By.CSS_SELECTOR, f'[data-field="{name}"]')
            self.choose(cell('kind'), segment['kind'])
            type_into(cell('angle_deg'), str(segment['angle_deg']))
            if segment['kind'] in ('rise', 'return'):
                type_into(cell('lift'), str(segment['lift']))
                self.choose(cell('law'), str(segment['law']))
                for box, value in zip(row.find_elements(By.CSS_SELECTOR, '[data-field="points"]'),
                                      segment.get('points', [])):
                    type_into(box, str(value))
            elif segment['kind'] == 'spline':
                type_into(cell('lift'), str(segment['lift']))
                self.choose(cell('order'), str(segment['order']))
                # A first point added, then every constraint pasted over it (V and A left empty where not given).
                self.changed(row.find_element(By.CSS_SELECTOR, '[data-points="constraints"] [data-action]').click)
                self.paste(row.find_element(By.CSS_SELECTOR, '[data-part="at"]'), '\n'.join(
                    '\t'.join(str(c.get(k, '')) for k in ('at', 's', 'v', 'a')) for c in segment['constraints']))
            elif segment['kind'] == 'table':
                type_into(cell('fit'), str(segment['fit']))
                # The points a new table row starts with, replaced by the rows pasted with their header.
                self.paste(row.find_element(By.CSS_SELECTOR, '[data-points="table"] [data-part="x"]'), '\n'.join(
                    ['deg\tlift'] + ['\t'.join(map(str, p)) for p in segment['table']['points']]))
        for key in ('base_radius', 'roller_radius', 'offset', 'pivot_distance', 'arm_length',
                    'max_pressure_angle_limit_deg'):
            if key in design:
                type_into(self.field(key), str(design[key]))
        if 'turn' in design:
            self.choose(self.field('turn'), design['turn'])
        if 'groove' in design:
            self.changed(self.browser.find_element(By.ID, 'groove').click)
        for within in ('groove', 'barrel', 'running'):
            for key, value in design.get(within, {}).items():
                type_into(self.field(f'{within}.{key}'), str(value))
        if not typed:
            self.changed(lambda: self.browser.execute_script(
                "document.getElementById('base_radius').dispatchEvent(new Event('change', {bubbles: true}))"))

    def download(self, what, button='data-download', message_id='files-message'):
        """Clicks a download button: the file's bytes, or None and the page's message when it refuses."""
        for name in os.listdir(self.downloads):
            os.remove(os.path.join(self.downloads, name))
        self.browser.find_element(By.CSS_SELECTOR, f'[{button}="{what}"]').click()
        message = self.browser.find_element(By.ID, message_id)
        end = time.monotonic() + 20
        # Chromium may put an empty placeholder under the final name before the bytes arrive in a .crdownload
        # beside it: the file counts once nothing is in progress and its size held over one poll.
        last = None
        while time.monotonic() < end:
            if message.get_attribute('hidden') is None:
                return None, message.text
            names = os.listdir(self.downloads)
            done = [n for n in names if not n.endswith('.crdownload')]
            if done and len(done) == len(names):
                size = os.path.getsize(os.path.join(self.downloads, done[0]))
                if size > 0 and size == last:
                    with open(os.path.join(self.downloads, done[0]), 'rb') as f:
                        return f.read(), ''
                last = size
            time.sleep(0.05)
        raise AssertionError(f'no download of {what}')


# The page's downloads and the command line that writes the same file (None: the report itself).
FILES = {
    'design': None,
    'table': ['--table'],
    'profile-svg': ['--profile', '.svg'],
    'profile-dxf': ['--profile', '.dxf'],
    'plot': ['--plot', '.svg'],
    'pitch': ['--pitch', '.dxf'],
    'polar': ['--polar', '.csv'],
    'toolpath': ['--toolpath', '.nc', '--cutter-radius', '5', '--tolerance', '0.001', '--feed', '100'],
    'solid': ['--solid', '.stl', '--tolerance', '0.001', '--thickness', '10'],
}


def files_of(design):
    """The downloads of a design's kind: a barrel has no pitch curve nor polar table, no plate's thickness, and its
    groove is cut by an end mill of exactly its width, h = RF + clearance / 2."""
    if design.get('cam') != 'barrel':
        return FILES
    h = design['roller_radius'] + design['barrel']['clearance_mm'] / 2
    return dict({k: v for k, v in FILES.items() if k not in ('pitch', 'polar')},
                toolpath=['--toolpath', '.nc', '--cutter-radius', repr(h), '--tolerance', '0.001', '--feed', '100'],
                solid=['--solid', '.stl', '--tolerance', '0.001'])


def command_file(design_path, file_args, work):
    """What the command writes for a download: (bytes, '') or (None, its message)."""
    if file_args is None:
        return run('cam', '--design', design_path, '--json').stdout, ''
    out = os.path.join(work, 'native' + (file_args[1] if len(file_args) > 1 and file_args[1].startswith('.') else '.csv'))
    if os.path.exists(out):
        os.remove(out)
    result = run('cam', '--design', design_path, '--per-degree', '10', file_args[0], out,
                 *[a for a in file_args[1:] if not a.startswith('.')], check=False)
    if result.returncode != 0:
        assert not os.path.exists(out), f'{file_args[0]}: a refused file was written'
        # The page runs its downloads with --json, and shows the refusal that prints.
        refused = run('cam', '--design', design_path, '--json', '--per-degree', '10', file_args[0], out,
                      *[a for a in file_args[1:] if not a.startswith('.')], check=False)
        return None, command_refusal(refused)['message']
    with open(out, 'rb') as f:
        return f.read(), ''


# The address as the page writes it after a change: once the frame that shows the change is drawn, two tasks on
# (asked here after those, as the page's own writing waits).
ADDRESS_WRITTEN = ("const done = arguments[arguments.length - 1]; requestAnimationFrame(() =>"
                   " setTimeout(() => setTimeout(() => setTimeout(() => done(location.hash)))))")


def check_design(page, name, design, how, work, failures, downloads=True):
    """The page's report and address against the command's report; with downloads, every file the page offers
    against the command's own."""
    design_path = os.path.join(work, 'design.json')
    with open(design_path, 'w') as f:
        json.dump(design, f)
    native = json.loads(run('cam', '--design', design_path, '--json').stdout)
    # The address the page wrote holds the same design (with its groove): a link opens what was typed.
    address = page.browser.execute_async_script(ADDRESS_WRITTEN)
    hash_design = re.search(r'[#&]design=([^&]*)', address).group(1)
    in_address = json.loads(base64.urlsafe_b64decode(hash_design + '=' * (-len(hash_design) % 4)))
    problem = json_differences(json.loads(page.report_json()), native) or json_differences(
        in_address, native['design'], 'the address\'s design')
    checked = 1
    if problem:
        failures.append(f'{name} ({how}): {problem}')
    for what, file_args in files_of(design).items() if downloads else ():
        expected, expected_message = command_file(design_path, file_args, work)
        got, message = page.download(what)
        checked += 1
        if expected is None or got is None:
            if (got is None) != (expected is None) or message != expected_message:
                failures.append(f'{name} ({how}): {what}: page {message or "wrote it"!r} / command '
                                f'{expected_message or "wrote it"!r}')
        elif what == 'solid' and got != expected:
            failures.append(f'{name} ({how}): the STL differs from the command\'s ({len(got)} / {len(expected)} bytes)')
        elif what == 'design':
            problem = json_differences(json.loads(got), json.loads(expected), 'design download')
            if problem or got.count(b'\n') != expected.count(b'\n'):
                failures.append(f'{name} ({how}): {problem or "the JSON is laid out differently"}')
        elif differences(got, expected):
            failures.append(f'{name} ({how}): {what}: {differences(got, expected)}')
    print(f'{name}, {how}: {checked} equality checks (report and downloads)')


# Refused fields: (design, the field's key, what is typed, the design's value, the page's language): the page
# shows the command's message (in Japanese the sentence of the command's own line under --lang ja) beside the
# field and keeps the cam: the arm's preload (a torque) and a groove's clearance beyond the roller's radius too.
REFUSALS = [
    ('roller program with an undercut', 'base_radius', '-5', -5, 'en'),
    ('oscillating roller', 'running.preload_Nm', '-1', -1, 'ja'),
    ('grooved roller at speed', 'groove.clearance_mm', '9', 9, 'ja'),
    ('barrel at speed', 'barrel.groove_depth_mm', '45', 45, 'en'),
]


def check_refusal(page, failures, work):
    """With --json the command's refusal is an object naming its key, which the page places beside its field."""
    for name, key, typed, value, language in REFUSALS:
        page.open(f'#lang={language}&design=' + address_of(DESIGNS[name]))
        report_before = page.report_json()
        profile_before = page.browser.find_element(By.ID, 'profile').get_attribute('innerHTML')
        sub = key.split('.')
        field = page.field(key.removeprefix('running.'))
        page.type_into(field, typed)
        design = json.loads(report_before)['design']
        if len(sub) > 1:
            design[sub[0]] = dict(design.get(sub[0]) or {}, **{sub[-1]: value})
        else:
            design[sub[-1]] = value
        path = os.path.join(work, 'refused.json')
        with open(path, 'w') as f:
            json.dump(design, f)
        result = run('cam', '--design', path, '--json', check=False)
        error = command_refusal(result)
        if language != 'en':
            # The command's line names the design key before its sentence; the page marks the field instead.
            error = command_refusal(run('cam', '--design', path, '--json', '--lang', language, check=False))
        expected = error['message'].removeprefix(f"--design: key '{error['key']}' " if language != 'en' else '')
        message = field.find_element(By.XPATH, '..').find_element(By.CLASS_NAME, 'refusal').text
        if result.returncode != 2 or message != expected:
            failures.append(f'refusal of {key}: page {message!r} / command {expected!r} (status {result.returncode})')
        if (page.state() != 'refused' or page.report_json() != report_before
                or page.browser.find_element(By.ID, 'profile').get_attribute('innerHTML') != profile_before):
            failures.append(f'refusal of {key}: the cam on screen changed')
        if field.get_attribute('aria-invalid') != 'true':
            failures.append(f'refusal of {key}: the field is not marked')
        print(f'refused {key} = {typed}: {message}')


def check_handles(page, work, failures):
    """The lift chart's handles of the spline and table design, one a constraint and an inner table point, each a
    named slider in the tab order. The spline's second constraint dragged up, then moved by Arrow Up three times (three
    equal steps): its lift changes in the form, the report and the address, the report equal to the command's for
    the design moved, and the address opened again gives the same report."""
    design, browser = DESIGNS[SPLINE], page.browser
    page.open('#design=' + address_of(design))
    handles = browser.find_elements(By.CSS_SELECTOR, '#lift-handles .lift-handle')
    named = [h for h in handles if h.get_attribute('role') == 'slider' and h.get_attribute('tabindex') == '0'
             and h.get_attribute('aria-label')]
    if len(handles) != 3 + 5 or len(named) != len(handles):
        failures.append(f'handles: {len(handles)}, {len(named)} of them named sliders (3 constraints, 5 table points)')
        return
    handle = handles[1]
    lift = lambda: json.loads(page.report_json())['design']['segments'][0]['constraints'][1]['s']
    lifts, heights = [lift()], [float(handle.get_attribute('cy'))]
    # The pointer over the chart first: the read-out above it takes its pointer's line, and the chart settles.
    ActionChains(browser).move_to_element(handle).perform()
    page.changed(lambda: ActionChains(browser).click_and_hold(handle).move_by_offset(0, -20).release().perform())
    for _ in range(3):
        page.changed(lambda: handle.send_keys(Keys.ARROW_UP))
        lifts.append(lift())
        heights.append(float(handle.get_attribute('cy')))
    steps = [b - a for a, b in zip(lifts[1:], lifts[2:])]
    field = browser.find_elements(By.CSS_SELECTOR, '[data-points="constraints"] [data-part="s"]')[1]
    if not (lifts[1] > lifts[0] and min(steps) > 0 and max(steps) - min(steps) < 1e-9 and heights == sorted(heights,
            reverse=True) and float(field.get_attribute('value')) == lifts[-1]):
        failures.append(f'handle: lifts {lifts}, its heights {heights}, the field {field.get_attribute("value")}')
    moved = json.loads(page.report_json())
    path = os.path.join(work, 'moved.json')
    with open(path, 'w') as f:
        json.dump(moved['design'], f)
    address = browser.execute_async_script(ADDRESS_WRITTEN)
    problem = json_differences(moved, json.loads(run('cam', '--design', path, '--json').stdout))
    page.open(address)
    problem = problem or json_differences(json.loads(page.report_json()), moved, 'the address opened again')
    if problem:
        failures.append(f'handle moved: {problem}')
    print(f'handles: dragged and keyed from {lifts[0]} to {lifts[-1]}, as the command and the address give it')


# Where the follower stands, from the command's help: a translating follower's tip or roller centre at
# (E, sqrt(RP^2 - E^2) + s), a flat face at height R0 + s on its stem at x = E; an arm about (D, 0) whose roller
# centre lies at RP from the cam centre and L from the pivot at zero lift (y > 0) and turns by the lift (degrees)
# away from the centre. A second construction: the table's contour point (the cam at rest), turned back by the
# cam's turn, lies RF from the roller centre (on the knife's tip, on the flat face). At these angles (the table's
# rows at 10 a degree) the page's drawing must stand there within STAND_TOLERANCE mm.
STAND_ANGLES = [0, 37.3, 151.2, 283.9]
STAND_TOLERANCE = 1e-9


def stand_table(design, work):
    """The command's table of the design without its running inputs, 10 points a degree: its rows' fields."""
    path = os.path.join(work, 'stand.json')
    with open(path, 'w') as f:
        json.dump({k: v for k, v in design.items() if k != 'running'}, f)
    table_path = os.path.join(work, 'stand.csv')
    run('cam', '--design', path, '--per-degree', '10', '--table', table_path)
    with open(table_path) as f:
        return [line.split(',') for line in f.read().split('\n')[1:] if line]


def check_follower(page, name, design, work, failures):
    rows = stand_table(design, work)
    r0, rf, e = design['base_radius'], design.get('roller_radius', 0), design.get('offset', 0)
    rp = r0 + rf
    sign = 1 if design.get('turn') == 'ccw' else -1
    for theta in STAND_ANGLES:
        page.browser.execute_script(
            "const a = document.getElementById('angle'); a.value = arguments[0];"
            "a.dispatchEvent(new Event('input', {bubbles: true}));", str(theta))
        # Each part's points moved as the drawing's transform, translate(dx,dy) or rotate(deg,px,py), moves them
        # (read from its text: the browser keeps it in single precision).
        move, parts = page.browser.execute_script(
            "const g = document.getElementById('follower-drawing');"
            "return [g.getAttribute('transform') || 'translate(0,0)', Array.from(g.children, (p) => [p.tagName,"
            " ...['x1', 'y1', 'x2', 'y2', 'cx', 'cy'].map((a) => Number(p.getAttribute(a)))])]")
        how, *numbers = re.split(r'[(),]', move.replace(' ', ''))[:-1]
        numbers = [float(n) for n in numbers]
        turn_by = math.radians(numbers[0]) if how == 'rotate' else 0
        pivot = numbers[1:3] if how == 'rotate' else [0, 0]
        shift = numbers[0:2] if how == 'translate' else [0, 0]

        def moved(x, y):
            x, y = x - pivot[0], y - pivot[1]
            return (pivot[0] + x * math.cos(turn_by) - y * math.sin(turn_by) + shift[0],
                    pivot[1] + x * math.sin(turn_by) + y * math.cos(turn_by) + shift[1])
        parts = [[p[0], *moved(*p[1:3]), *moved(*p[3:5]), *moved(*p[5:7])] for p in parts]
        lines = [p[1:5] for p in parts if p[0] == 'line']
        circles = [p[5:7] for p in parts if p[0] == 'circle']
        row = rows[round(theta * 10)]
        s, x, y = float(row[1]), float(row[4]), float(row[5])
        turn = math.radians(sign * theta)
        contour = (x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn))
        if design['follower'] == 'flat':
            stem = lines[-1][:2]
            checks = [('stem', math.dist(stem, (e, r0 + s))), ('face through the contact', abs(contour[1] - stem[1]))]
        elif design['follower'] == 'oscillating-roller':
            d, arm = design['pivot_distance'], design['arm_length']
            gamma = math.acos((d * d + arm * arm - rp * rp) / (2 * abs(d) * arm)) + math.radians(s)
            centre = circles[0]
            at = (d - math.copysign(arm, d) * math.cos(gamma), arm * math.sin(gamma))
            checks = [('roller centre', math.dist(centre, at)),
                      ('roller on the contour', abs(math.dist(centre, contour) - rf)),
                      ('pivot', math.dist(lines[0][:2], (d, 0)))]
        else:
            tip = lines[0][:2]
            checks = [('tip', math.dist(tip, (e, math.sqrt(rp * rp - e * e) + s))),
                      ('tip on the contour', abs(math.dist(tip, contour) - rf))]
        for what, error in checks:
            if not error <= STAND_TOLERANCE:
                failures.append(f'{name}: the follower\'s {what} at {theta}°: {error:.3g} mm off')
    print(f'{name}: the follower stands where the command puts it at {len(STAND_ANGLES)} angles')


# A barrel's roller on its development: at cam angle theta it stands over the point of the cam at rest psi = theta
# (360° - theta turning counter-clockwise), its centre at u = t psi (radians) at the top t = R and the bottom
# t = R - D, at the height z = s of the command's table; and the page's pixels: the development (its walls red at the
# top, blue at the bottom) and the barrel in 3-D (steel blue) drawn, the roller (orange) moving along the development
# and up the screen in 3-D as the lift rises from 0° to 90°. Read from screenshots of the views, decoded by the
# browser.
PIXELS = """const done = arguments[arguments.length - 1], image = new Image();
image.onload = () => {
  const canvas = document.createElement('canvas');
  canvas.width = image.width, canvas.height = image.height;
  const pen = canvas.getContext('2d');
  pen.drawImage(image, 0, 0);
  const data = pen.getImageData(0, 0, image.width, image.height).data, kinds = {};
  for (let i = 0; i < data.length; i += 4) {
    const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
    // Anti-aliased lines are paler: red and blue by their one strong channel over the two others alike.
    const kind = r - g > 60 && Math.abs(g - b) < 30 ? 'red' : b - r > 60 && Math.abs(r - g) < 30 ? 'blue'
      : r > 150 && g > 60 && g < r - 40 && b < g - 30 ? 'orange' : b > r + 15 && g > r + 4 && g < b ? 'steel' : null;
    if (!kind) continue;
    const k = kinds[kind] = kinds[kind] || [0, 0, 0];
    k[0]++, k[1] += (i / 4) % image.width, k[2] += Math.floor(i / 4 / image.width);
  }
  done(Object.fromEntries(Object.entries(kinds).map(([k, [n, x, y]]) => [k, [n, x / n, y / n]])));
};
image.src = 'data:image/png;base64,' + arguments[0];"""


def check_barrel(page, name, design, work, failures):
    lifts = [float(row[1]) for row in stand_table(design, work)]
    top, depth = design['barrel']['radius_mm'], design['barrel']['groove_depth_mm']
    views = {}
    for theta in (0, 37.3, 90, 283.9):
        page.browser.execute_script(
            "const a = document.getElementById('angle'); a.value = arguments[0];"
            "a.dispatchEvent(new Event('input', {bubbles: true}));", str(theta))
        psi = math.radians(theta if design.get('turn', 'cw') == 'cw' else 360 - theta)
        centres = page.browser.execute_script("return Array.from(document.querySelectorAll('#development-rollers"
                                              " circle'), (c) => [+c.getAttribute('cx'), +c.getAttribute('cy')])")
        for (u, z), t in zip(centres, (top, top - depth)):
            if math.dist((u, z), (t * psi, lifts[round(theta * 10)])) > STAND_TOLERANCE * 1000:
                failures.append(f'{name}: the roller at {theta}° stands at {u, z} on the development at {t} mm')
        if theta in (0, 90):
            page.browser.execute_script('return new Promise((done) => requestAnimationFrame(() => setTimeout(done)))')
            views[theta] = [page.browser.execute_async_script(PIXELS, page.browser.find_element(By.ID, view)
                                                              .screenshot_as_base64) for view in ('profile', 'solid')]
    if len(centres) != 2:
        failures.append(f'{name}: {len(centres)} rollers drawn on the development')
    (flat, solid), (flat_later, solid_later) = views[0], views[90]
    drawn = [f'{kind} {view.get(kind, [0])[0]}' for view, kinds in ((flat, ('red', 'blue', 'orange')),
                                                                    (solid, ('steel', 'orange')))
             for kind in kinds if view.get(kind, [0])[0] < 200]
    if drawn:
        failures.append(f'{name}: too few pixels drawn: {drawn}')
    elif not (abs(flat_later['orange'][1] - flat['orange'][1]) > 20 and
              solid_later['orange'][2] < solid['orange'][2] - 10):
        failures.append(f'{name}: from 0° to 90° the development\'s roller {flat["orange"]} -> '
                        f'{flat_later["orange"]}, the 3-D roller {solid["orange"]} -> {solid_later["orange"]} '
                        '(count, x, y)')
    # The report the form gave is the command's from the same options on its command line.
    options = ['--cam', 'barrel', '--follower', 'roller', '--roller-radius', str(design['roller_radius']),
               '--turn', design['turn'], *[a for k, v in (('--barrel-radius', top), ('--groove-depth', depth),
                                                          ('--groove-clearance', design['barrel']['clearance_mm']),
                                                          ('--rim', design['barrel']['rim_mm'])) for a in (k, str(v))],
               '--speed', str(design['running']['speed_rpm']), '--mass', str(design['running']['mass_kg'])]
    for segment in design['segments']:
        words = (str(segment[k]) for k in ('kind', 'angle_deg', 'lift', 'law') if k in segment)
        options += ['--segment', ','.join(words)]
    problem = json_differences(json.loads(page.report_json()), json.loads(run('cam', *options, '--json').stdout))
    if problem:
        failures.append(f'{name}: the page\'s report against the command line\'s: {problem}')
    print(f'{name}: the roller on the development at 4 angles, both views drawn and turning, the report as the '
          f'command line\'s')


# The charts' read-out against the command's own table (10 points a degree, as the page runs) at the angle the
# read-out names: the lift, the follower at speed, the pressure angle, and the contour's radius of curvature from
# the table's pitch curvature (a roller's contour lies RF inside its pitch curve: rho = 1/kappa - RF). The angle
# under the pointer comes from the command's picture itself: its first chart's vertical grid lines span 0..360°.
# On the profile the table's contour point of the angle named lies under the pointer. Five significant digits shown.
READOUT_TOLERANCE = 1e-4
READOUT_TERMS = {'ja': {'angle': 'カム回転角', 'lift': '変位', 'velocity': '速度', 'acceleration': '加速度',
                        'jerk': '躍度', 'pressure': '圧力角', 'radius': '曲率半径'},
                 'en': {'angle': 'cam angle', 'lift': 'lift', 'velocity': 'velocity', 'acceleration': 'acceleration',
                        'jerk': 'jerk', 'pressure': 'pressure angle', 'radius': 'radius of curvature'}}
# The table's columns of each quantity (the radius from the pitch curvature).
READOUT_COLUMNS = {'lift': 's', 'velocity': 'velocity_m_s', 'acceleration': 'acceleration_m_s2', 'jerk': 'jerk_m_s3',
                   'pressure': 'pressure_angle_deg'}
READ = """return Array.from(document.querySelectorAll(arguments[0] + ' > [data-quantity]'), (e) => [e.dataset.quantity,
  e.querySelector('.readout-name').textContent, e.querySelector('.readout-value').textContent])"""


def check_readout(page, work, failures):
    """The read-out under the pointer on the turn plot and on the profile and at the keyboard's cursor, in both
    languages; the charts enlarged at 1280 x 800 at least 600 px wide, every choice wide enough for its names."""
    design = DESIGNS['roller program with an undercut']
    path, table_path = os.path.join(work, 'readout.json'), os.path.join(work, 'readout.csv')
    with open(path, 'w') as f:
        json.dump(design, f)
    run('cam', '--design', path, '--per-degree', '10', '--table', table_path)
    with open(table_path) as f:
        header, *rows = [line.split(',') for line in f.read().split('\n') if line]
    rows = [dict(zip(header, map(float, row))) for row in rows]
    browser = page.browser

    def point_at(x, y):
        """The pointer to the window's pixel nearest (x, y); that pixel."""
        actions = ActionBuilder(browser)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.perform()
        return [round(x), round(y)]

    def check(where, how, language, theta, within):
        shown = {q: (name, value) for q, name, value in browser.execute_script(READ, where)}
        angle = float(shown['angle'][1].rstrip('°'))
        row = rows[round(angle * 10) % 3600]
        expected = {q: row[c] for q, c in READOUT_COLUMNS.items()}
        kappa = row['pitch_curvature']
        expected['radius'] = 1 / kappa - design['roller_radius'] if kappa else math.inf
        if abs(angle - theta) > within:
            failures.append(f'read-out ({how}, {language}): at {angle}°, the cursor at {theta:.3f}°')
        for quantity, (name, value) in shown.items():
            if READOUT_TERMS[language][quantity] not in name:
                failures.append(f'read-out ({how}, {language}): {quantity} named {name!r}')
            truth = angle if quantity == 'angle' else expected[quantity]
            number = math.inf if value.startswith('∞') else float(value)
            if not (number == truth or abs(number - truth) <= READOUT_TOLERANCE * abs(truth) + 1e-12):
                failures.append(f'read-out ({how}, {language}) at {angle}°: {quantity} {value} / table {truth}')
        if set(shown) != set(READOUT_TERMS[language]):
            failures.append(f'read-out ({how}, {language}): shows {sorted(shown)}')

    for language in ('ja', 'en'):
        page.open(f'#lang={language}&design=' + address_of(design))
        # The pointer near 25.3° on the turn plot's lift chart: the angle of the pixel it stands on, by the grid.
        left, right, y, per_pixel = browser.execute_script("""
            const svg = document.querySelector('#plot svg'), m = svg.getScreenCTM();
            const grid = Array.from(svg.querySelector('g').querySelectorAll('line'))
              .filter((l) => l.getAttribute('x1') === l.getAttribute('x2'));
            const xs = grid.map((l) => +l.getAttribute('x1')), y = +grid[0].getAttribute('y1') + 20;
            const at = (x) => new DOMPoint(x, y).matrixTransform(m);
            return [at(Math.min(...xs)).x, at(Math.max(...xs)).x, at(0).y, 1]""")
        pixel = point_at(left + 25.3 / 360 * (right - left), y)
        # Half a table step, and half a pixel of the plot in degrees.
        check('#readout', 'pointer on the turn plot', language, (pixel[0] - left) / (right - left) * 360,
              0.05 + 0.5 * 360 / (right - left) + 1e-9)
        # The keyboard's cursor on the charts: three steps right of 100°, the pointer away.
        point_at(5, 5)
        browser.execute_script("const a = document.getElementById('angle'); a.value = '100';"
                               "a.dispatchEvent(new Event('input', {bubbles: true}));"
                               "document.getElementById('plot-view').focus()")
        browser.switch_to.active_element.send_keys(Keys.ARROW_RIGHT * 3)
        check('#readout', 'keyboard cursor', language, 100.3, 1e-9)
        # The profile, turned to 100.3°: the pointer on the contour point of 200°; the read-out names a contour
        # point within a pixel of it.
        on_screen = lambda row: browser.execute_script(
            "const p = new DOMPoint(arguments[0], arguments[1]).matrixTransform("
            "document.getElementById('turning-cam').getScreenCTM()); return [p.x, p.y]", row['x'], row['y'])
        pixel = point_at(*on_screen(rows[2000]))
        shown = {q: v for q, _, v in browser.execute_script(READ, '#profile-readout')}
        named = rows[round(float(shown['angle'].rstrip('°')) * 10) % 3600] if 'angle' in shown else None
        off = math.dist(pixel, on_screen(named)) if named else math.inf
        if off > 1 or abs(float(shown['lift']) - named['s']) > READOUT_TOLERANCE * abs(named['s']) + 1e-12:
            failures.append(f'profile read-out ({language}): {shown} for the contour point of 200°, {off} px away')
    # Kept as A, the design's lift at the cursor (100.3°) read out in A's line of the compared charts too.
    browser.find_element(By.ID, 'keep').click()
    lifts = browser.execute_script("return Array.from(document.querySelectorAll('#readout .readout-design "
                                   "> [data-quantity=lift] .readout-value'), (e) => Number(e.textContent))")
    if len(lifts) != 2 or any(abs(v - rows[1003]['s']) > READOUT_TOLERANCE * rows[1003]['s'] for v in lifts):
        failures.append(f'read-out with a design kept: lifts {lifts} / table {rows[1003]["s"]}')
    # Enlarged at 1280 x 800, the turn plot at least 600 px wide; every choice of the form (the laws', the follower's)
    # shows its longest name whole, in both languages.
    browser.set_window_size(1280, 800)
    try:
        for language in ('ja', 'en'):
            page.open(f'#lang={language}&design=' + address_of(design))
            browser.find_element(By.ID, 'charts-large').click()
            wide, spare = browser.execute_script("""
                const pen = document.createElement('canvas').getContext('2d');
                const spare = Array.from(document.querySelectorAll('form select'), (sel) => {
                  if (!sel.offsetParent) return [Infinity, ''];
                  pen.font = getComputedStyle(sel).font;
                  const longest = Math.max(...Array.from(sel.options, (o) => pen.measureText(o.text).width));
                  return [sel.getBoundingClientRect().width - longest, sel.id || sel.dataset.field];
                }).sort((a, b) => a[0] - b[0])[0];
                return [document.querySelector('#plot svg').getBoundingClientRect().width, spare]""")
            if wide < 600 or spare[0] < 16:
                failures.append(f'at 1280 x 800 ({language}): the enlarged turn plot {wide:.0f} px wide, the choice '
                                f'{spare[1]} {spare[0]:.0f} px wider than its longest name')
            browser.find_element(By.ID, 'charts-large').click()
    finally:
        browser.set_window_size(1700, 1000)
    print('read-out: the turn plot, the keyboard cursor and the profile against the table, in both languages')


# The machine view: the two designs kept for comparison put on the shaft at 300 rpm with a rule of each kind between
# them, the second cam in antiphase and then moved. At each phase the page's margins and findings, its warnings and
# its shaft figures are those of `camprofile machine` on the machine file the page downloads (the page shows six
# significant digits); some rule is broken at each, and the page shows it broken. The phase's change redraws the
# timing diagram and the margins; the e-cam tables in the page's archive are --ecam-folder's files (as the cam's
# files are: numbers within TOLERANCE); the address brings the machine back.
MACHINE_RULES = [('clearance', {'max_sum_mm': '50'}), ('keep_out', {'above_a_mm': '5', 'above_b_mm': '5'}),
                 ('before', {})]
MACHINE_PHASES = ['180', '150']
MACHINE_OPTIONS = ['--json', '--per-degree', '10', '--speed-fluctuation', '0.05']
SHOWN_TOLERANCE = 5e-6
FIRST_NUMBERS = re.compile(r'-?\d+(?:\.\d+)?(?:e[-+]?\d+)?')


def check_machine(page, work, failures):
    browser = page.browser
    kept = [address_of(DESIGNS[name]) for name in ('roller program with an undercut', 'flat face')]
    page.open(f'#lang=en&design={kept[1]}&a={kept[0]}&b={kept[1]}')
    view = browser.find_element(By.ID, 'machine-view')

    def machine_changed(action):
        before = view.get_attribute('data-runs')
        action()
        wait_until(lambda: view.get_attribute('data-runs') != before, 10, 'the machine to run')

    def type_into(element, text):
        machine_changed(lambda: (element.send_keys(Keys.CONTROL, 'a'), element.send_keys(text, Keys.TAB)))
    machine_changed(browser.find_element(By.ID, 'machine-add-kept').click)
    type_into(browser.find_element(By.ID, 'machine-speed'), '300')
    type_into(browser.find_element(By.ID, 'machine-fluctuation'), '0.05')
    for kind, levels in MACHINE_RULES:
        machine_changed(browser.find_element(By.ID, 'machine-add-rule').click)
        row = browser.find_elements(By.CSS_SELECTOR, '#machine-rules tbody tr')[-1]
        choice = row.find_element(By.CSS_SELECTOR, '[data-field="kind"]')
        if choice.get_attribute('value') != kind:
            machine_changed(lambda: Select(choice).select_by_value(kind))
        for key, value in levels.items():
            type_into(row.find_element(By.CSS_SELECTOR, f'[data-field="{key}"]'), value)
    shown = []
    for phase in MACHINE_PHASES:
        type_into(browser.find_elements(By.CSS_SELECTOR, '#machine-cams [data-field="phase_deg"]')[1], phase)
        machine, message = page.download('machine', 'data-machine-download', 'machine-message')
        if machine is None:
            failures.append(f'machine at phase {phase}: its file refused: {message}')
            return
        path = os.path.join(work, 'machine.json')
        with open(path, 'wb') as f:
            f.write(machine)
        native = json.loads(run('machine', path, *MACHINE_OPTIONS).stdout)
        rows = browser.execute_script(
            "return [Array.from(document.querySelectorAll('#machine-rules tbody tr'), (r) => [r.dataset.holds,"
            " r.querySelector('.machine-margin').textContent, r.querySelector('.machine-holds').textContent]),"
            " Array.from(document.querySelectorAll('#machine-shaft td'), (d) => d.textContent),"
            " Array.from(document.querySelectorAll('#machine-warnings li'), (l) => l.textContent)]")
        shaft = native['shaft']
        expected = [[r['smallest_margin'], r['at_deg']] for r in native['rules']] + [
            [shaft['peak_torque_Nm'], shaft['peak_at_deg']], [shaft['mean_torque_Nm']], [shaft['rms_torque_Nm']],
            [shaft['energy_fluctuation_J']], [shaft['flywheel_inertia_kg_m2']]]
        texts = [margin for _, margin, _ in rows[0]] + rows[1]
        for text, numbers in zip(texts, expected):
            got = [float(x) for x in FIRST_NUMBERS.findall(text)[:len(numbers)]]
            if len(got) != len(numbers) or any(abs(x - y) > SHOWN_TOLERANCE * max(abs(y), 1)
                                               for x, y in zip(got, numbers)):
                failures.append(f'machine at phase {phase}: the page shows {text!r}, the command {numbers}')
        findings = [[str(r['holds']).lower(), True] for r in native['rules']]
        if ([[holds, text.startswith('holds' if holds == 'true' else 'broken over ')] for holds, _, text in rows[0]]
                != findings or rows[2] != native['warnings'] or len(texts) != len(expected)):
            failures.append(f'machine at phase {phase}: the page finds {rows[0]}, {rows[2]}; the command {findings}')
        if all(r['holds'] for r in native['rules']):
            failures.append(f'machine at phase {phase}: no rule broken, nothing shown failing')
        shown.append((browser.find_element(By.ID, 'timing').screenshot_as_png, texts[:len(MACHINE_RULES)]))
    if shown[0][0] == shown[1][0] or shown[0][1] == shown[1][1]:
        failures.append('a phase changed: the timing diagram or the margins stayed as they were')
    tables, _ = page.download('ecam', 'data-machine-download', 'machine-message')
    folder = os.path.join(work, 'ecam')
    os.mkdir(folder)
    run('machine', path, '--ecam-folder', folder, '--ecam-points', '360')
    with zipfile.ZipFile(io.BytesIO(tables or b'')) as archive:
        got = {name: archive.read(name) for name in archive.namelist()}
    native_tables = {f'ecam/{name}': open(os.path.join(folder, name), 'rb').read() for name in os.listdir(folder)}
    if sorted(got) != sorted(native_tables) or any(differences(got[n], native_tables[n]) for n in got):
        failures.append(f'the e-cam archive holds {sorted(got)}, --ecam-folder writes {sorted(native_tables)}: '
                        + ' '.join(differences(got[n], native_tables.get(n, b'')) for n in got))
    machine = browser.execute_script('return window.camDesigner.machine.file()')
    page.open(browser.execute_async_script(ADDRESS_WRITTEN))
    if browser.execute_script('return window.camDesigner.machine.file()') != machine:
        failures.append('the address does not bring the machine back')
    print(f'machine: {len(MACHINE_RULES)} rules and the shaft at {len(MACHINE_PHASES)} phases, the e-cam tables, '
          'the address')


def address_of(design):
    return base64.urlsafe_b64encode(json.dumps(design).encode()).decode()


def keep_three(page):
    """Keeps the shown cam and two with other base radii as A, B and C: the address that holds them."""
    for radius in ('31', '37', None):
        page.browser.find_element(By.ID, 'keep').click()
        if radius:
            page.type_into(page.field('base_radius'), radius)
    wait_until(lambda: '&c=' in page.browser.execute_script('return location.hash'), 10, 'three designs kept')
    return page.browser.execute_script('return location.hash')


# Latin words the Japanese page may show: units, symbols of the charts and laws, file formats, the command's name
# in the JSON's caption, and the language switch's "English" (each language named in itself).
ALLOWED_LATIN = {'mm', 'min', 'rad', 'rpm', 'kg', 'GPa', 'MPa', 'Hz', 'Ta', 'Sa', 'Tb', 'Sb', 'ds', 'dS', 'dT', 'dψ',
                 'JSON', 'CSV', 'DXF', 'SVG', 'STL', 'camprofile', 'cam', 'design', 'json', 'English', 'Gutman'}
# The sheet's paper sizes in inches: A4 and Letter, portrait.
PAPERS = {'A4': (8.27, 11.69), 'Letter': (8.5, 11)}
# Firefox's own remote protocol, where Debian ships no driver for Selenium.
MARIONETTE_PORT = 2828
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'node_modules', 'axe-core', 'axe.min.js')
TEXT_KEYS = """
    const keys = (o, at) => Object.entries(o).flatMap(([k, v]) => v && typeof v === 'object' && !Array.isArray(v)
      ? keys(v, at + k + '.') : [at + k]);
    const {en, ja} = window.camDesigner.texts;
    // Japanese words the engine's codes and names itself: English shows the engine's own sentences and names.
    const engine = /^(warning|refusal|lawNames)([.]|$)/;
    const both = [keys(en, ''), keys(ja, '')].map((list) => list.filter((k) => !engine.test(k)));
    const markup = Array.from(document.querySelectorAll('[data-text],[data-text-label]'),
                              (e) => 'markup.' + (e.dataset.text || e.dataset.textLabel));
    // Every notice code (arguments[0]) worded in Japanese by the engine's table.
    return [...both[0].filter((k) => !both[1].includes(k)), ...both[1].filter((k) => !both[0].includes(k)),
            ...markup.filter((k) => !both[0].includes(k) || !both[1].includes(k)),
            ...arguments[0].filter((c) => !window.camDesigner.engine.noticeText({ code: c, values: [] }, 'ja'))
              .map((c) => 'code ' + c)];"""
# The notice codes (NoticeCode's names, lowercase), and the English table the page shows them from: the engine's.
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'camdesign', 'text')
with open(os.path.join(SOURCE, 'notice.h')) as f:
    CODES = [c.lower() for c in re.findall(r'^ +([A-Z][A-Z0-9_]+),', f.read().split('enum class')[1], re.M)]
with open(os.path.join(SOURCE, 'english.cpp')) as f:
    ENGLISH_NAMES = set(re.findall(r'NoticeCode::\w+, "(\w+)"', f.read()))


def check_languages(page, work, failures):
    """The two tables, the Japanese page's words, the switch, the kept designs in the address, the printed sheet's
    pages and axe-core's findings in both languages."""
    missing = page.browser.execute_script(TEXT_KEYS, CODES) + [f'English {c}' for c in CODES if c not in ENGLISH_NAMES]
    if missing:
        failures.append(f'text keys not in both tables: {missing}')
    page.open('#lang=ja&design=' + address_of(DESIGNS["roller program with an undercut"]))
    hash_ja = keep_three(page)
    visible = page.browser.execute_script(
        "const lang = document.getElementById('lang'); lang.hidden = true;"
        "const text = document.body.innerText; lang.hidden = false; return text")
    latin = sorted(set(re.findall(r'[A-Za-zψ]{2,}', visible)) - ALLOWED_LATIN)
    if latin:
        failures.append(f'Latin words on the Japanese page: {latin}')
    page.open(hash_ja)
    kept = page.browser.execute_script('return window.camDesigner.compare.kept().map((p) => p.letter).join()')
    reopened = page.browser.execute_script('return location.hash')
    if kept != 'A,B,C' or reopened != hash_ja or 'lang=ja' not in reopened:
        failures.append(f'the address reopened keeps {kept!r}, {reopened[:60]!r} for {hash_ja[:60]!r}')
    for language in ('ja', 'en'):
        if page.browser.find_element(By.ID, 'lang').get_attribute('value') != language:
            page.changed(lambda: Select(page.browser.find_element(By.ID, 'lang')).select_by_value(language))
        axis = {'ja': 'カム回転角', 'en': 'cam angle θ'}[language]
        shown = [page.browser.execute_script('return document.documentElement.lang'),
                 page.browser.execute_async_script(ADDRESS_WRITTEN),
                 page.browser.execute_script("return document.getElementById('plot').textContent")]
        if shown[0] != language or f'lang={language}' not in shown[1] or axis not in shown[2]:
            failures.append(f'the switch to {language}: page {shown[0]!r}, address {shown[1][:20]!r}, plot axis')
        for paper, (width, height) in PAPERS.items():
            pdf = base64.b64decode(page.browser.execute_cdp_cmd('Page.printToPDF', {
                'paperWidth': width, 'paperHeight': height, 'preferCSSPageSize': False})['data'])
            path = os.path.join(work, 'sheet.pdf')
            with open(path, 'wb') as f:
                f.write(pdf)
            info = subprocess.run(['pdfinfo', path], capture_output=True, text=True).stdout
            pages = int(re.search(r'Pages:\s+(\d+)', info).group(1))
            if pages > 2:
                failures.append(f'the sheet in {language} on {paper}: {pages} pages')
        with open(AXE, encoding='utf-8') as f:
            page.browser.execute_script(f.read())
        found = page.browser.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "axe.run(document).then((r) => done(r.violations.filter((v) => ['serious', 'critical'].includes(v.impact))"
            ".map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', '))))")
        if found:
            failures.append(f'axe-core in {language}: {found}')
    # The students' guide the header links to opens beside the page, in Japanese, every link on it to a file there.
    page.browser.find_element(By.ID, 'guide-link').click()
    wait_until(lambda: page.browser.execute_script("return document.readyState") == 'complete', 10, 'the guide')
    guide = page.browser.execute_script(
        "return [document.documentElement.lang, document.querySelector('h1') && document.querySelector('h1')"
        ".textContent, [...document.links].map((a) => a.href)]")
    broken = [href for href in guide[2] if not href.startswith('file:') or
              not os.path.exists(urllib.parse.unquote(urllib.parse.urlparse(href).path))]
    if guide[0] != 'ja' or not (guide[1] or '').startswith('カム設計の演習ガイド') or broken:
        failures.append(f'the guide: lang {guide[0]!r}, title {guide[1]!r}, links to no file: {broken}')
    print("languages: tables, the Japanese page's words, the switch, three kept designs, the sheet, axe-core, "
          "the guide")


def check_firefox(work, failures):
    """Firefox ESR (no driver in Debian: its Marionette protocol spoken directly) opens the page from disk and
    computes the default cam: the page gets ready, its report's design is the command's and the profile is drawn."""
    if not shutil.which('firefox-esr'):
        print('firefox-esr is not installed: the page in Firefox is not checked')
        return
    profile = os.path.join(work, 'profile')
    os.mkdir(profile)
    firefox = subprocess.Popen(['firefox-esr', '--headless', '--marionette', '--no-remote', '--profile', profile],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=dict(os.environ, HOME=work))
    try:
        wait_until(lambda: socket.socket().connect_ex(('127.0.0.1', MARIONETTE_PORT)) == 0, 60, 'Firefox to start')
        with socket.create_connection(('127.0.0.1', MARIONETTE_PORT), timeout=60) as connection:
            stream = connection.makefile('rb')

            def receive():
                length = b''
                while not length.endswith(b':'):
                    length += stream.read(1)
                return json.loads(stream.read(int(length[:-1])))

            def command(name, parameters, number=[0]):
                number[0] += 1
                message = json.dumps([0, number[0], name, parameters]).encode()
                connection.sendall(str(len(message)).encode() + b':' + message)
                reply = receive()
                if reply[2]:
                    raise AssertionError(f'Firefox: {name}: {reply[2]}')
                return reply[3].get('value')
            receive()
            command('WebDriver:NewSession', {})
            command('WebDriver:Navigate', {'url': file_url(PAGE)})
            script = {'script': "return [document.body.dataset.state, document.getElementById('report-json')"
                                ".textContent, document.querySelectorAll('#turning-cam path').length]", 'args': []}
            wait_until(lambda: command('WebDriver:ExecuteScript', script)[0] == 'ready', 60, 'the page in Firefox')
            state, report, paths = command('WebDriver:ExecuteScript', script)
    finally:
        firefox.kill()
        firefox.wait()
    default = json.loads(run('cam', 'cycloid', '--json').stdout)['design']
    if json.loads(report)['design'] != default or paths == 0:
        failures.append(f'Firefox ESR: {"no profile drawn" if paths == 0 else "not the default cam"}')
    print('Firefox ESR: the default cam computed and drawn')


def time_load(page, how):
    """Page load → the first cam drawn and laid out, on the page's clock from its navigation, over 10 loads."""
    loads = []
    for _ in range(10):
        page.open()
        loads.append(page.browser.execute_script('return window.designer.firstDrawn()'))
    print(f'load -> first cam drawn over 10 loads, {how}: median {statistics.median(loads):.0f} ms, '
          f'first {loads[0]:.0f} ms, largest {max(loads):.0f} ms')


def time_changes(page, how, kept=False):
    """Change → redrawn over 100 changes of the base radius of the six-segment program with its dynamics, at 10
    points a degree, on the page's own clock; with `kept`, three designs kept for comparison."""
    page.open('#design=' + address_of(DESIGNS['roller program with an undercut']))
    if kept:
        keep_three(page)
        how += ', three designs kept'
    before = page.updates()
    wait_until(lambda: len(page.browser.execute_script('return window.designer.drawnTimes()')) >= before, 10,
               'the changes before drawn')
    for k in range(100):
        page.browser.execute_script(
            "const f = document.getElementById('base_radius'); f.value = arguments[0];"
            "f.dispatchEvent(new Event('change', {bubbles: true}));", str(40 + k % 7))
    times = page.browser.execute_script('return window.designer.updateTimes()')[before:]
    assert len(times) == 100, len(times)
    # The frame that shows the last change drawn comes after the script that made it.
    wait_until(lambda: len(page.browser.execute_script('return window.designer.drawnTimes()')) >= before + 100,
               10, 'the last change drawn')
    drawn = page.browser.execute_script('return window.designer.drawnTimes()')[before:]
    for what, values in (('laid out', sorted(times)), ('drawn', sorted(drawn))):
        print(f'change -> {what} over 100 changes, {how}: median {statistics.median(values):.1f} ms, '
              f'p99 {values[98]:.1f} ms')


def main():
    require_page(PAGE)
    failures = []
    # Compositing in software: the page and its WebGL view draw the same, the browser in two thirds of the processor
    # time SwiftShader's GL compositing takes. The timings of that compositing keep it.
    compositing = () if TIME_CHANGES else ('--disable-gpu',)
    with tempfile.TemporaryDirectory() as work, chromium(*compositing) as browser:
        downloads = os.path.join(work, 'downloads')
        os.mkdir(downloads)
        browser.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': downloads})
        page = Designer(browser, downloads)
        for name, design in DESIGNS.items():
            page.open()
            # The first typed key by key; the others' text fields filled, the cam run once they are.
            page.set_design(design, typed=name == next(iter(DESIGNS)))
            check_design(page, name, design, 'form', work, failures)
            # Opened from its address the page holds the same design; its files are those of the same report.
            page.open('#design=' + address_of(design).rstrip('='))
            check_design(page, name, design, 'address', work, failures, downloads=False)
            if design.get('cam') == 'barrel':
                check_barrel(page, name, design, work, failures)
                continue
            check_follower(page, name, design, work, failures)
            # Kept for comparison, its contour (a grooved cam's walls) is drawn in its colour.
            page.browser.find_element(By.ID, 'keep').click()
            if not page.browser.execute_script("return document.querySelector('.kept-contour')?.getAttribute('d')"):
                failures.append(f'{name}: kept for comparison, no contour drawn')
        page.open('#design=' + base64.urlsafe_b64encode(b'{"base_radius": "0x32"}').decode())
        default = json.loads(run('cam', 'cycloid', '--json').stdout)
        if json.loads(page.report_json())['design'] != default['design']:
            failures.append('a bad address does not leave the default cam')
        if not browser.find_element(By.ID, 'form-message').text:
            failures.append('a bad address shows no message')
        check_handles(page, work, failures)
        check_machine(page, work, failures)
        check_refusal(page, failures, work)
        check_readout(page, work, failures)
        check_languages(page, work, failures)
        if TIME_CHANGES:
            time_changes(page, 'GL compositing in SwiftShader')
    # A browser on a machine without a GPU composites in software; SwiftShader's GL, which the tests enable for
    # WebGL, runs at a raised priority and takes CPU from the page on two cores.
    if TIME_CHANGES:
        # The browser's frame pacing off, so that a frame drawn does not wait for the display's refresh.
        with chromium('--disable-gpu', '--disable-gpu-vsync', '--disable-frame-rate-limit') as browser:
            time_load(Designer(browser, None), 'software compositing')
            time_changes(Designer(browser, None), 'software compositing')
            time_changes(Designer(browser, None), 'software compositing', kept=True)
    with tempfile.TemporaryDirectory() as work:
        check_firefox(work, failures)
    if LOCATIONS_BEYOND:
        print(f'{len(LOCATIONS_BEYOND)} extremum places beyond {TOLERANCE:g} (within {LOCATION_TOLERANCE:g}): '
              + ', '.join(LOCATIONS_BEYOND))
    for failure in failures:
        print('FAIL', failure)
    sys.exit(1 if failures else 0)


if __name__ == '__main__':
    main()
