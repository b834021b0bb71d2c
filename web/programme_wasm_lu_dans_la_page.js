// The game's wasm is in the page, as base64 in a data block: the script compiles it
// from there, in the background, with no fetch, which the page's policy forbids.
// Browsers of before 2025 lack fromBase64 and decode it byte by byte.
Module.wasmBinary = (() => {
  const base64 = document.getElementById('wasm').text;
  if (Uint8Array.fromBase64) {
    return Uint8Array.fromBase64(base64);
  }
  const octets = atob(base64);
  const wasm = new Uint8Array(octets.length);
  for (let i = 0; i < octets.length; i += 1) {
    wasm[i] = octets.charCodeAt(i);
  }
  return wasm;
})();
