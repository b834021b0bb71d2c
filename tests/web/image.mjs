// Pixels read off a screenshot. The page itself decodes the PNG: node has no decoder.

/** The colours [r, v, b] at points of a screenshot (a PNG in base64), in its own pixels. */
export function lirePixels(page, image, points) {
  return page.evaluate(async (donnees, lieux) => {
    const img = new Image();
    img.src = `data:image/png;base64,${donnees}`;
    await img.decode();
    const contexte = new OffscreenCanvas(img.width, img.height).getContext('2d');
    contexte.drawImage(img, 0, 0);
    return lieux.map(([x, y]) => [...contexte.getImageData(x, y, 1, 1).data.slice(0, 3)]);
  }, image, points);
}
