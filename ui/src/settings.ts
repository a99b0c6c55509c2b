// Settings of the page. Both addresses must stay among those the back end's `abrir_link`
// accepts (the maker's five, a build setting of the program), or the link is refused.

/** The product's own web address, as `sobre` answers it. */
export const PRODUCT_ADDRESS = 'https://velmora.orvane.com';

/** Where the maker's program for keeping copies of one's data lives. */
export const SOLLET_ADDRESS = 'https://sollet.orvane.com';
