// SDL's audio code calls these helpers of emscripten's from its inline JavaScript, where the linker cannot see
// them; this library function asks for them, and the link keeps it (DEFAULT_LIBRARY_FUNCS_TO_INCLUDE).
mergeInto(LibraryManager.library, {
  featherline_sdl_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  featherline_sdl_audio_helpers: function () {},
});
