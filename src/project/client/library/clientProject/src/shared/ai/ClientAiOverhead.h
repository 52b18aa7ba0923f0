#ifndef INCLUDED_ClientAiOverhead_H
#define INCLUDED_ClientAiOverhead_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/time/Timer.h"
#include "shared/userInterface/UiParameterInterface.h"

#include <memory>
#include <string>

class AiProperty;
class Camera;
class UiImage;
class UiPage;
class UiRenderer;

// What both client AI properties show over a creature when the world view fires
// "DrawTargetUiEvent": the target page while the player targets it, else the overhead page,
// which a creature without a display name shows only for two seconds after it took damage
// (an invulnerable creature keeps it). The draw stores the con value that the labels'
// "overheadAi|con" answers.
class ClientAiOverhead
{
public:
	// What the template gives the display; an empty page is not drawn.
	struct Look
	{
		std::string const & displayName;
		float overheadHeight;
		UiPage * overheadPage;
		UiPage * targetPage;
	};

	static float const cms_displaySeconds;

	// The creature's level less the player's, computed in 64 bits and clamped to 32, so that
	// extreme levels from the server do not wrap into the other end of the con table.
	static int32 computeConValue(int64 creatureLevel, int64 playerLevel);

	explicit ClientAiOverhead(AiProperty const & property);

	void restartDisplayTimer();
	// Advances the display timer (never reset by expiring); an invulnerable creature restarts it.
	void alter(float elapsedSeconds);
	void draw(Look const & look, UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 playerLevel, UiParameterInterface & labels);

	int32 getConValue() const;
	bool isDisplayTimerExpired() const;

private:
	AiProperty const & m_property;
	Timer m_displayTimer;
	int32 m_conValue;
};

// One class's debug flags "debugRender" and "debugReport" (the latter has no effect),
// registered under its section; unregistering forgets flags already gone with the registry.
struct ClientAiDebugFlags
{
	void registerAll(char const * section);
	void unregisterAll();

	bool render = false;
	bool report = false;
};

// The labels of the domain "overheadAi" for one creature: its name (the display name), level,
// health ratio, the con table's image for the stored con value, whether it has a display
// name, and the class's "debugRender" flag. Every other label goes to the base.
class ClientAiOverheadLabels : public UiParameterInterface
{
public:
	ClientAiOverheadLabels(AiProperty const & property, ClientAiOverhead const & overhead, std::string const & displayName, bool const & debugRender);
	~ClientAiOverheadLabels() override;

	bool getBoolean(CrcString const & label) override;
	float getFloat(CrcString const & label) override;
	std::shared_ptr<UiImage const> getImage(CrcString const & label) override;
	int32 getInteger(CrcString const & label) override;
	std::string const & getString(CrcString const & label) override;

protected:
	static CrcString const & getNameLabel();
	AiProperty const & getProperty() const;
	bool isDebugRender() const;

private:
	AiProperty const & m_property;
	ClientAiOverhead const & m_overhead;
	std::string const & m_displayName;
	bool const & m_debugRender;
};

#endif
