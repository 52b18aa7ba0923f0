#ifndef INCLUDED_UiTextInstalls_H
#define INCLUDED_UiTextInstalls_H

// What the text and button styles stand on, installed as the client engine's set-up installs
// it: the engine's configuration, the parameter table, the font list, the sound templates and
// the text, button and checkbox style tables. The caller runs the InitializeChain.
namespace UiTextInstalls
{
	void installTextAndStyles();
}

#endif
