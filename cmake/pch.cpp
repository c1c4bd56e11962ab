// Compiles the precompiled headers of the plugin modules.
