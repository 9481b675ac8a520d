"""The page at "/": the request log and the fault knobs, for a person developing against us."""

HTML = r"""<!doctype html>
<html lang="en"><head><meta charset="utf-8">
<title>Development backend</title>
<style>
 :root { --ink:#1d2a36; --soft:#5d6d7e; --line:#dfe6ee; --bg:#f5f8fb; --card:#fff; --accent:#2f7dd1;
         --ok:#2e8b57; --bad:#c0392b; --warn:#d68910; }
 * { box-sizing:border-box; }
 body { margin:0; font:14px/1.45 system-ui, "DejaVu Sans", sans-serif; color:var(--ink); background:var(--bg); }
 header { background:#1f4e79; color:#fff; padding:12px 20px; display:flex; align-items:baseline; gap:16px; }
 header h1 { font-size:19px; margin:0; font-weight:600; }
 header .base { font-family:monospace; opacity:.85; }
 main { display:grid; grid-template-columns:minmax(320px, 380px) 1fr; gap:16px; padding:16px 20px; }
 section { background:var(--card); border:1px solid var(--line); border-radius:8px; padding:12px 14px; }
 h2 { font-size:15px; margin:0 0 8px; }
 label { display:block; font-size:12px; color:var(--soft); margin-top:8px; }
 select, input { width:100%; padding:5px 6px; border:1px solid #c5d0db; border-radius:4px; font:inherit; }
 button { margin-top:10px; padding:5px 12px; border:0; border-radius:4px; background:var(--accent); color:#fff;
          font:inherit; cursor:pointer; }
 button.quiet { background:#e8eef4; color:var(--ink); }
 code, pre { font-family:"DejaVu Sans Mono", monospace; font-size:12px; }
 pre { background:#f0f4f8; padding:6px 8px; border-radius:4px; white-space:pre-wrap; overflow-wrap:anywhere; margin:4px 0 8px; }
 section.docs { grid-column:1 / -1; columns:2 420px; column-gap:28px; }
 section.docs > * { break-inside:avoid; }
 table { border-collapse:collapse; width:100%; }
 th { text-align:left; font-size:12px; color:var(--soft); font-weight:600; border-bottom:1px solid var(--line); padding:4px 6px; }
 td { border-bottom:1px solid var(--line); padding:5px 6px; vertical-align:top; }
 td.when { color:var(--soft); white-space:nowrap; font-family:monospace; font-size:12px; }
 .method { font-weight:600; font-family:monospace; }
 .path { font-family:monospace; }
 .query { color:var(--soft); font-family:monospace; font-size:12px; }
 .status { font-family:monospace; font-weight:600; }
 .s2 { color:var(--ok); } .s3 { color:var(--warn); } .s4, .s5, .sx { color:var(--bad); }
 .fault { display:inline-block; background:#fdebd0; color:#935116; border-radius:3px; padding:0 5px; font-size:12px; }
 .fields { font-family:monospace; font-size:12px; }
 .fields .field { display:inline-block; margin-right:14px; overflow-wrap:anywhere; }
 .fields span.k { color:#1f4e79; } .fields span.v { color:var(--ink); }
 .empty { color:var(--soft); font-style:italic; padding:12px 0; }
 ul.faults { padding-left:18px; margin:6px 0; } ul.faults li { margin:2px 0; }
 .error { color:var(--bad); font-size:12px; min-height:1em; }
 .note { color:#935116; background:#fef5e7; border-radius:3px; padding:1px 5px; margin-top:3px; font-family:system-ui, sans-serif; }
 details summary { cursor:pointer; color:var(--soft); font-size:12px; }
</style></head>
<body>
<header><h1>Development backend</h1><span class="base" id="base"></span>
 <span id="count" style="margin-left:auto"></span></header>
<main>
<div>
 <section>
  <h2>Fault knobs</h2>
  <label for="path">Path</label><select id="path"></select>
  <label for="fault">Fault</label><select id="fault"></select>
  <div id="params"></div>
  <label for="times">Times (empty: until cleared)</label><input id="times" type="number" min="1">
  <button id="set">Set fault</button> <button class="quiet" id="clear">Clear all faults</button>
  <div class="error" id="faulterror"></div>
  <h2 style="margin-top:12px">Active faults</h2><ul class="faults" id="active"></ul>
 </section>
</div>
<section>
 <h2>Requests <span style="font-weight:400;color:var(--soft)">(newest first, refreshed every second)</span>
  <button class="quiet" id="clearlog" style="margin:0 0 0 10px">Clear log</button></h2>
 <table><thead><tr><th>Time</th><th>Request</th><th>Answer</th><th>Form fields</th></tr></thead>
 <tbody id="log"></tbody></table>
 <div class="empty" id="nolog">No requests yet. Start the game with the development configuration,
  or try <code>curl -F Bundle=test 'BASE/api/install?id=ACCOUNT&amp;token=TOKEN'</code>.</div>
</section>
<section class="docs">
 <div><h2>Control endpoints</h2>
  <p>Requests to <code>/_dev/</code> are not recorded. The request log, oldest first:</p>
  <pre>curl BASE/_dev/requests
curl -X DELETE BASE/_dev/requests</pre></div>
 <div><p>Faults: one per path, <code>"*"</code> for every path (a path's own fault comes first);
  a new fault on a path replaces the old; <code>times</code> counts the requests it still bends.</p>
  <pre>curl -d '{"path":"/api/init","fault":"status","status":503,"times":2}' BASE/_dev/faults
curl BASE/_dev/faults
curl -X DELETE BASE/_dev/faults
curl -X DELETE 'BASE/_dev/faults?path=/api/init'</pre></div>
 <div><p><b>Authorisation</b>: <code>/api/...</code> and <code>/report</code> need
  <code>?id=<span id="account"></span>&amp;token=...</code>, or answer 401. The events paths
  <code>/ev01</code>, <code>/ev02</code> and the mirror <code>/stat/init/STORE/ACCOUNT</code> carry no query.
  Answers are gzip when the request's Accept-Encoding asks for it; the mirror is always gzip.</p></div>
 <div><h2>Faults</h2><table id="effects"></table></div>
</section>
</main>
<script>
"use strict";
const $ = id => document.getElementById(id);
const esc = t => String(t).replace(/[&<>"]/g, c => ({"&":"&amp;","<":"&lt;",">":"&gt;",'"':"&quot;"}[c]));
let info = null;

function paramInputs() {
  const params = info.faults[$("fault").value] || {};
  $("params").innerHTML = Object.entries(params).map(([name, value]) =>
    `<label for="p_${name}">${esc(name)}</label><input id="p_${name}" data-name="${esc(name)}" value="${esc(value)}">`).join("");
}

function fieldsHtml(fields) {
  if (!fields || !fields.length) return '<span class="query">none</span>';
  return fields.map(([k, v]) => `<div class="field"><span class="k">${esc(k)}</span> = <span class="v">${esc(v.length > 160 ? v.slice(0, 160) + "\u2026" : v)}</span></div>`).join("");
}

function rowHtml(r) {
  const when = new Date(r.time).toLocaleTimeString([], {hour12: false}) + "." + String(r.time % 1000).padStart(3, "0");
  const status = r.status === null ? "\u2026" : r.status;
  const cls = typeof status === "number" ? "s" + String(status)[0] : "sx";
  const headers = Object.entries(r.headers).map(([k, v]) => esc(k) + ": " + esc(v)).join("<br>");
  return `<tr><td class="when">#${r.seq}<br>${when}</td>
    <td><span class="method">${esc(r.method)}</span> <span class="path">${esc(r.path)}</span>
      ${r.query ? `<div class="query">?${esc(r.query)}</div>` : ""}
      <details><summary>headers</summary><div class="query">${headers}</div></details></td>
    <td><span class="status ${cls}">${esc(status)}</span>
      ${r.fault ? `<div><span class="fault">${esc(r.fault)}</span></div>` : ""}
      ${r.error ? `<div class="error">${esc(r.error)}</div>` : ""}</td>
    <td class="fields">${fieldsHtml(r.fields)}${(r.notes || []).map(n => `<div class="note">\u26a0 ${esc(n)}</div>`).join("")}</td></tr>`;
}

async function refresh() {
  try {
    const [records, active] = await Promise.all([
      fetch("/_dev/requests").then(r => r.json()), fetch("/_dev/faults").then(r => r.json())]);
    const newest = records.slice(-200).reverse();
    $("log").innerHTML = newest.map(rowHtml).join("");
    $("nolog").style.display = records.length ? "none" : "";
    $("count").textContent = records.length + " recorded";
    $("active").innerHTML = active.length ? active.map(f => {
      const params = Object.entries(f).filter(([k]) => k !== "path" && k !== "fault")
        .map(([k, v]) => esc(k) + "=" + esc(JSON.stringify(v))).join(" ");
      return `<li><code>${esc(f.path)}</code> <span class="fault">${esc(f.fault)}</span> ${params}
        <a href="#" data-path="${esc(f.path)}">clear</a></li>`;
    }).join("") : '<li class="query">none</li>';
  } catch (e) { $("count").textContent = "backend not answering"; }
}

async function setFault() {
  const spec = {path: $("path").value, fault: $("fault").value};
  for (const input of $("params").querySelectorAll("input")) {
    const v = input.value.trim();
    spec[input.dataset.name] = v !== "" && !isNaN(Number(v)) ? Number(v) : v;
  }
  if ($("times").value) spec.times = Number($("times").value);
  const answer = await fetch("/_dev/faults", {method: "POST", body: JSON.stringify(spec)});
  $("faulterror").textContent = answer.ok ? "" : (await answer.json()).error;
  refresh();
}

async function start() {
  info = await fetch("/_dev/info").then(r => r.json());
  for (const node of document.querySelectorAll("pre, #nolog, .docs p"))
    node.innerHTML = node.innerHTML.replaceAll("BASE", esc(info.base)).replaceAll("ACCOUNT", esc(info.account));
  $("base").textContent = info.base;
  $("account").textContent = info.account;
  $("path").innerHTML = ["*"].concat(info.paths).map(p => `<option>${esc(p)}</option>`).join("");
  $("path").value = "/api/init";
  $("fault").innerHTML = Object.keys(info.faults).map(f => `<option>${esc(f)}</option>`).join("");
  $("effects").innerHTML = Object.entries(info.effects).map(([name, effect]) => {
    const params = Object.keys(info.faults[name]).map(esc).join(", ");
    return `<tr><td><code>${esc(name)}</code>${params ? ` {${params}}` : ""}</td><td>${esc(effect)}</td></tr>`;
  }).join("");
  $("fault").onchange = paramInputs;
  paramInputs();
  $("set").onclick = setFault;
  $("clear").onclick = () => fetch("/_dev/faults", {method: "DELETE"}).then(refresh);
  $("clearlog").onclick = () => fetch("/_dev/requests", {method: "DELETE"}).then(refresh);
  $("active").onclick = e => {
    if (e.target.dataset.path === undefined) return;
    e.preventDefault();
    fetch("/_dev/faults?path=" + encodeURIComponent(e.target.dataset.path), {method: "DELETE"}).then(refresh);
  };
  refresh();
  setInterval(refresh, 1000);
}
start();
</script>
</body></html>
"""
