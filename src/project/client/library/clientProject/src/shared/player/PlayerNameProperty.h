#ifndef INCLUDED_PlayerNameProperty_H
#define INCLUDED_PlayerNameProperty_H

#include "shared/core/CrcString.h"
#include "shared/time/Timer.h"
#include "shared/core/Types.h"
#include "shared/math/PackedArgb.h"
#include "shared/property/Property.h"
#include "shared/userInterface/UiParameterInterface.h"

#include <memory>
#include <string>

class Camera;
class LocalEventContext;
class PlayerNamePropertyTemplate;
class RenderInterface;
class UiControl;
class UiPage;
class UiRenderer;
class Vector;

// What floats over a player character in the world view: the name, a description line (the
// guild name or the chosen title), the guild icon left of the name, a chat bubble with the
// last chat line for three seconds, and, while the character is off screen, an indicator at
// the screen's edge pointing towards a team-mate. It draws only when the world view fires
// "DrawTargetUiEvent" and "DrawChatBubbleEvent" on its owner; the session hands it chat lines
// with "SetChatBubbleTextEvent".
//
// Names, guild names and chat lines come from other players: they are drawn markup-safe.
//
// The session model hands the property, process-wide, its event context (through which the
// local player is asked for), the default name colour and the guild icon's size at each zone
// entry; they are cleared when the zone setup starts and when the model dies.
class PlayerNameProperty : public Property
{
public:
	// Answers the chat page's labels "overheadPlayer|healthRatio" (the owner's health ratio)
	// and "overheadPlayer|chatBubbleText" (the chat line).
	class PlayerNamePropertyUiParameterInterface : public UiParameterInterface
	{
	public:
		PlayerNamePropertyUiParameterInterface(Object & owner, std::string const & chatText);
		~PlayerNamePropertyUiParameterInterface() override;

		float getFloat(CrcString const & label) override;
		std::string const & getString(CrcString const & label) override;

	private:
		Object & m_owner;
		std::string const & m_chatText;
	};

	// The bubble shows this long after each chat line.
	static float const cms_bubbleSeconds;

	// The CRC-32C of "PlayerNameProperty".
	static uint32 getPropertyClassId();

	static void setSessionEventContext(std::shared_ptr<LocalEventContext> const & context);
	static std::shared_ptr<LocalEventContext> getSessionEventContext();
	static void setDefaultNameColor(PackedArgb color);
	static PackedArgb getDefaultNameColor();
	static void setGuildIconSize(float width, float height);
	static float getGuildIconWidth();
	static float getGuildIconHeight();

	PlayerNameProperty(Object & owner, std::shared_ptr<PlayerNamePropertyTemplate const> const & propertyTemplate);
	~PlayerNameProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Runs the description update once, then subscribes to the owner's events.
	void addedToWorld() override;
	void removedFromWorld() override;
	// Advances the bubble's timer; 0: altered every frame.
	float alter(float elapsedSeconds) override;

	int32 getBubbleWidth() const;
	int32 getBubbleHeight() const;
	std::string const & getChatText() const;
	std::string const & getDescription() const;
	bool isBubbleShowing() const;
	bool isOnScreen() const;
	int32 getScreenX() const;
	int32 getScreenY() const;

private:
	void updateDescription(uint32 optionId, int32 value);
	void drawChatBubble(UiRenderer & renderer, RenderInterface & renderInterface);
	void drawOverhead(UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 level, CrcString const & teamName);
	void setChatText(std::string const & text);
	void unsubscribe();

	void drawNameTag(UiRenderer & renderer);
	void drawIndicator(UiRenderer & renderer, Camera const & camera, Vector const & anchor);

	std::shared_ptr<PlayerNamePropertyTemplate const> const m_template;
	std::shared_ptr<UiPage> const m_chatPage;
	std::string m_chatText;
	std::shared_ptr<PlayerNamePropertyUiParameterInterface> const m_parameterInterface;
	std::shared_ptr<UiControl> const m_textControl;
	int32 m_bubbleWidth;
	int32 m_bubbleHeight;
	Timer m_bubbleTimer;
	std::string m_description;
	bool m_onScreen;
	int32 m_screenX;
	int32 m_screenY;
	bool m_subscribed;
};

#endif
