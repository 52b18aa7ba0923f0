#ifndef INCLUDED_ClientSetUpInstalls_H
#define INCLUDED_ClientSetUpInstalls_H

// For tests and fuzz targets that install the client game's set-up without the game
// library's: what the client's set-up takes over from the game library's, installed as the
// game library's set-up installs it.
namespace ClientSetUpInstalls
{
	// The projectile builder and the bindings of the player ("PLAY"), team ("TEAM"), skill
	// ("SKIL"), mission progress ("MISP"), goal ("GOLP"), inventory ("INVN"), conversation
	// ("CVNP", with its default file), quester and quest provider property templates, each
	// unless its tag is bound already; the exit chain takes
	// them down. Also the sub-effect factories, and the tutorial event monitor template
	// factory unless it is installed.
	void installReplacedGameKinds();

	// The client engine's two sub-effect factories, which the client's own track kind joins.
	void installSubEffectFactories();

	// The quester ("QSTP") and quest provider ("QPRP") bindings alone, each unless its tag is
	// bound already (the replaced kinds above include them).
	void installGameQuestKinds();
}

#endif
