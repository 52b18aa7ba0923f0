#ifndef INCLUDED_GameCutsceneWindow_H
#define INCLUDED_GameCutsceneWindow_H

#include "shared/window/GameWindow.h"

#include <memory>

class ClientEffectObjectTemplate;
class Cutscene;

// A dungeon's introduction cutscene, played over the world view as it opens for the dungeon:
// updates go on to the world beneath, which keeps running; touches that begin or move stay
// here. A touch end or a key release skips it; it ends once its duration has passed or the
// zone connection drops. When it goes it restores the sound mode an audio-only cutscene set
// and starts the dungeon's intro effect at the player. Without a current dungeon, a cutscene
// name or a cutscene, it ends at its first update and still starts the effect. The lobby's
// story window opens it.
class GameCutsceneWindow : public GameWindow
{
public:
	// The dungeon's intro effect at the player's place, in the player's world; nothing without
	// an effect, a player or its client data.
	static void playIntroEffect(DynamicData const & session, std::shared_ptr<ClientEffectObjectTemplate const> const & introEffect);

	GameCutsceneWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<ClientEffectObjectTemplate const> const & introEffect);
	~GameCutsceneWindow() override;

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	std::shared_ptr<Cutscene const> const & getCutscene() const;
	float getElapsedTime() const;

private:
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<ClientEffectObjectTemplate const> const m_introEffect;
	std::shared_ptr<Cutscene const> m_cutscene;
	float m_elapsedTime;
};

#endif
