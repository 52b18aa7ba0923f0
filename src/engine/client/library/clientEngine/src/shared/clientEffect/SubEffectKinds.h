#ifndef INCLUDED_SubEffectKinds_H
#define INCLUDED_SubEffectKinds_H

// The sub-effect installs of the client engine's set-up, in its order: the template factory
// and the ten template kinds, the compatibility table, the modifier factory and the sixteen
// modifier kinds (the camera's among them, alphabetically), then the ten run-time kinds'
// pools. The effect template and object come after (the tests bind their recording kinds in
// between).
namespace SubEffectKinds
{
	void install();
}

#endif
