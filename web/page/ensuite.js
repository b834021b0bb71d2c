// Runs `etape` in a task of its own, next, so that the page can answer the player in
// between: a message comes at once, where a timeout may be held back. The game's
// program is handed it too, for the steps of its own start and of the game's.
export function ensuite(etape) {
  const canal = new MessageChannel();
  canal.port1.onmessage = () => etape();
  canal.port2.postMessage(null);
}
