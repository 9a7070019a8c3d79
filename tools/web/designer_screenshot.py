"""The README's pictures of the cam designer (`make screenshots`): build-web/designer.html in headless Chromium with
a roller cam of four segments and its running inputs, the cam turned to 75°, on a 1280 x 800 laptop and a
1920 x 1080 projector; the page in Japanese at 1280 x 800 comparing three designs (other laws and base circles), and
its printed lab sheet (headless Chromium's PDF on A4, each page turned into PNG by pdftoppm); the charts enlarged
at 1280 x 800 with the pointer's read-out, in English and Japanese; a barrel cam at 1280 x 800 turned to 60°.
Usage: designer_screenshot.py BUILD_WEB_FOLDER OUT_PREFIX (writes OUT_PREFIX-1280.png, OUT_PREFIX-en-readout.png,
OUT_PREFIX-ja-readout.png, OUT_PREFIX-ja-compare.png, OUT_PREFIX-sheet-1.png, ..., OUT_PREFIX-barrel.png)"""
import base64
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests', 'web'))
from chromium import chromium, file_url, wait_until  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402

DESIGN = {
    'segments': [
        {'kind': 'rise', 'angle_deg': 90, 'lift': 30, 'law': 4},
        {'kind': 'dwell', 'angle_deg': 60},
        {'kind': 'return', 'angle_deg': 120, 'lift': 30, 'law': 8},
        {'kind': 'dwell', 'angle_deg': 90},
    ],
    'base_radius': 45, 'follower': 'roller', 'roller_radius': 12, 'offset': -6,
}
RUNNING = {'speed_rpm': 400, 'mass_kg': 0.6, 'spring_rate_N_mm': 3, 'preload_N': 60, 'cam_width_mm': 10}
# The barrel of the manual's page (docs/barrel.md).
BARREL = {
    'cam': 'barrel',
    'segments': [{'kind': 'rise', 'angle_deg': 90, 'lift': 30, 'law': 2}, {'kind': 'dwell', 'angle_deg': 90},
                 {'kind': 'return', 'angle_deg': 90, 'lift': 30, 'law': 2}],
    'follower': 'roller', 'roller_radius': 8, 'barrel': {'radius_mm': 50, 'groove_depth_mm': 10},
}


def barrel_shot(browser, page, prefix):
    """The barrel at 1280 x 800 turned to 60°: its development with the roller, the barrel in 3-D, its charts."""
    browser.get('about:blank')
    browser.set_window_size(1280, 800)
    inner = browser.execute_script('return [window.innerWidth, window.innerHeight]')
    browser.set_window_size(2 * 1280 - inner[0], 2 * 800 - inner[1])
    browser.get(file_url(page) + '#design=' + base64.urlsafe_b64encode(json.dumps(BARREL).encode()).decode())
    wait_until(lambda: browser.find_element('tag name', 'body').get_attribute('data-state') == 'ready', 30)
    browser.execute_script("const a = document.getElementById('angle'); a.value = '60';"
                           "a.dispatchEvent(new Event('input'));")
    browser.execute_script('return new Promise((done) => setTimeout(() => requestAnimationFrame(() => done())))')
    out = f'{prefix}-barrel.png'
    if not browser.save_screenshot(out):
        sys.exit(f'could not write {out}')
    print(f'wrote {out}')


def main():
    folder, prefix = sys.argv[1], sys.argv[2]
    page = os.path.join(folder, 'designer.html')
    with chromium() as browser:
        # The running inputs where this camprofile takes them in a design.
        browser.get(file_url(page))
        wait_until(lambda: browser.find_element('tag name', 'body').get_attribute('data-state') == 'ready', 30)
        has_running = browser.execute_script("return !document.getElementById('running').hidden")
        design = dict(DESIGN, **({'running': RUNNING} if has_running else {}))
        address = base64.urlsafe_b64encode(json.dumps(design).encode()).decode().rstrip('=')
        for width, height in ((1280, 800), (1920, 1080)):
            # The page's viewport at the size named (the window's frame is not part of it).
            browser.set_window_size(width, height)
            inner = browser.execute_script('return [window.innerWidth, window.innerHeight]')
            browser.set_window_size(2 * width - inner[0], 2 * height - inner[1])
            browser.get(file_url(page) + '#design=' + address)
            wait_until(lambda: browser.find_element('tag name', 'body').get_attribute('data-state') == 'ready', 30)
            browser.execute_script("const a = document.getElementById('angle'); a.value = '75';"
                                   "a.dispatchEvent(new Event('input'));")
            out = f'{prefix}-{width}.png'
            if not browser.save_screenshot(out):
                sys.exit(f'could not write {out}')
            print(f'wrote {out}')
        # The charts enlarged at 1280 x 800 in each language, the pointer on the lift chart at about 110°: the
        # read-out of every curve there.
        browser.set_window_size(1280, 800)
        inner = browser.execute_script('return [window.innerWidth, window.innerHeight]')
        browser.set_window_size(2 * 1280 - inner[0], 2 * 800 - inner[1])
        for language in ('en', 'ja'):
            browser.get('about:blank')
            browser.get(file_url(page) + f'#lang={language}&design=' + address)
            wait_until(lambda: browser.find_element('tag name', 'body').get_attribute('data-state') == 'ready', 30)
            browser.find_element('id', 'charts-large').click()
            x, y = browser.execute_script("""
                const svg = document.querySelector('#plot svg'), xs = Array.from(svg.querySelector('g')
                  .querySelectorAll('line'), (l) => +l.getAttribute('x1'));
                const left = Math.min(...xs), right = Math.max(...xs), y = +svg.querySelector('g line').getAttribute('y1');
                const p = new DOMPoint(left + 110 / 360 * (right - left), y + 40).matrixTransform(svg.getScreenCTM());
                return [Math.round(p.x), Math.round(p.y)]""")
            actions = ActionBuilder(browser)
            actions.pointer_action.move_to_location(x, y)
            actions.perform()
            out = f'{prefix}-{language}-readout.png'
            if not browser.save_screenshot(out):
                sys.exit(f'could not write {out}')
            print(f'wrote {out}')
        # Japanese at 1280 x 800: the shown cam kept as A, then with the rise's law and base circle changed as B
        # and C, and a fourth shown.
        browser.set_window_size(1280, 800)
        inner = browser.execute_script('return [window.innerWidth, window.innerHeight]')
        browser.set_window_size(2 * 1280 - inner[0], 2 * 800 - inner[1])
        browser.get('about:blank')
        browser.get(file_url(page) + '#lang=ja&design=' + address)
        ready = lambda: browser.find_element('tag name', 'body').get_attribute('data-state') == 'ready'
        wait_until(ready, 30)
        for law, radius in (('2', '52'), ('3', '60'), ('8', '48')):
            browser.find_element('id', 'keep').click()
            browser.execute_script("const l = document.querySelector('#segments [data-field=law]'); l.value = arguments[0];"
                                   "l.dispatchEvent(new Event('change', {bubbles: true}));"
                                   "const f = document.getElementById('base_radius'); f.value = arguments[1];"
                                   "f.dispatchEvent(new Event('change', {bubbles: true}));", law, radius)
        wait_until(lambda: '&c=' in browser.execute_script('return location.hash'), 10)
        browser.execute_script("const a = document.getElementById('angle'); a.value = '75';"
                               "a.dispatchEvent(new Event('input'));")
        out = f'{prefix}-ja-compare.png'
        if not browser.save_screenshot(out):
            sys.exit(f'could not write {out}')
        print(f'wrote {out}')
        pdf = base64.b64decode(browser.execute_cdp_cmd('Page.printToPDF', {'paperWidth': 8.27, 'paperHeight': 11.69})['data'])
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, 'sheet.pdf')
            with open(path, 'wb') as f:
                f.write(pdf)
            subprocess.run(['pdftoppm', '-png', '-r', '60', path, f'{prefix}-sheet'], check=True)
        print(f'wrote {prefix}-sheet-*.png')
        barrel_shot(browser, page, prefix)


if __name__ == '__main__':
    main()
