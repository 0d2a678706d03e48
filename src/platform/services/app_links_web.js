// A link reaches the page in its address, after "#": the part of a desktop link that follows "versefall://open?",
// say http://host:8080/#event:3D37F7, or a whole "versefall:" link. The link is taken out of the address once it has
// been read, so that a reload does not open it again.
addToLibrary({
  $AppLinks: {
    arrived: [],
    take: () => {
      const hash = location.hash.slice(1);
      if (!hash) return '';
      history.replaceState(history.state, '', location.pathname + location.search);
      let text = hash;
      try {
        text = decodeURIComponent(hash);
      } catch (e) {
        // Not escaped as an address would be: taken as it is.
      }
      return text.startsWith('versefall:') ? text : 'versefall://open?' + text;
    },
  },

  vf_take_launch_link__deps: ['$AppLinks', '$stringToNewUTF8'],
  vf_take_launch_link: () => {
    addEventListener('hashchange', () => {
      const link = AppLinks.take();
      if (link) AppLinks.arrived.push(link);
    });
    return stringToNewUTF8(AppLinks.take());
  },

  vf_next_link__deps: ['$AppLinks', '$stringToNewUTF8'],
  vf_next_link: () => (AppLinks.arrived.length ? stringToNewUTF8(AppLinks.arrived.shift()) : 0),
});
