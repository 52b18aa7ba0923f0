/*
 * Draws a player's overhead display from events the property subscribes to on its owner while in
 * the world: a name tag with a title or guild line and a guild icon, an indicator at the screen's
 * edge when the owner is off screen, and a timed chat bubble. drawOverhead projects a point above
 * the owner and records the screen position and whether it is on screen. drawChatBubble draws at
 * that recorded point. setChatText stores escaped text, restarts the bubble timer and works out
 * the bubble's size, and alter advances the timer. The session context, default name colour and
 * guild icon size are static, so every instance shares them.
 */
#include "shared/player/PlayerNameProperty.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/game/SessionEvents.h"
#include "shared/player/PlayerNamePropertyTemplate.h"
#include "shared/window/GameWindow.h"

#include "shared/core/ClientEngineConfig.h"
#include "shared/core/Crc.h"
#include "shared/core/Os.h"
#include "shared/core/StringUtilities.h"
#include "shared/event/EventContext.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/Font.h"
#include "shared/math/Math.h"
#include "shared/math/Rectangle2d.h"
#include "shared/math/Sphere.h"
#include "shared/math/Vector2d.h"
#include "shared/object/Object.h"
#include "shared/player/CharacterOptionTable.h"
#include "shared/player/ObjectStateEvents.h"
#include "shared/player/PlayerEvents.h"
#include "shared/player/PlayerProperty.h"
#include "shared/player/TitleTable.h"
#include "shared/userInterface/TextUiControl.h"
#include "shared/userInterface/UiControl.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace PlayerNamePropertyNamespace
{
	char const * const cs_playerNamePropertyName = "PlayerNameProperty";
	// The id is the CRC of the name, so getPropertyId, isPropertyId and getPropertyClassId all
	// return or test one value.
	uint32 const cs_playerNamePropertyId = Crc::calculate(cs_playerNamePropertyName);
	// These are the labels the chat page asks for; the parameter interface answers these two and
	// passes any other label to its base.
	CrcString const cs_healthRatioLabel("overheadPlayer|healthRatio");
	CrcString const cs_chatBubbleTextLabel("overheadPlayer|chatBubbleText");
	// This is the control on the chat page whose text style sizes the bubble and which
	// drawChatBubble resizes.
	CrcString const cs_textControlName("text");
	CrcString const cs_chatPageName("ui/hud/overhead_chat.uip");
	// The far point of the indicator's segment before clipping.
	float const cs_indicatorReach = 16384.0f;

	// drawNameTag asks this shared context for the local player; until it is set, no name tag is
	// drawn.
	std::shared_ptr<LocalEventContext> ms_sessionEventContext;
	PackedArgb ms_defaultNameColor;
	// The guild icon size is shared by every instance and starts at zero, so the icon is drawn at
	// zero size until setGuildIconSize is called.
	float ms_guildIconWidth = 0.0f;
	float ms_guildIconHeight = 0.0f;

	// Each property fetches the page once, at construction; without an installed page list it has
	// no page and so never shows a bubble.
	std::shared_ptr<UiPage> fetchChatPage()
	{
		return UiPageList::isInstalled() ? UiPageList::fetch(cs_chatPageName) : std::shared_ptr<UiPage>();
	}

	std::shared_ptr<UiControl> findTextControl(std::shared_ptr<UiPage> const & page)
	{
		return page ? page->findControl(cs_textControlName) : std::shared_ptr<UiControl>();
	}

	// Moves the segment's far end to where it crosses the line, when it does.
	void clipAtX(Vector2d const & start, Vector2d & end, float const x)
	{
		// The product is negative only when the two ends lie strictly on opposite sides of the
		// line; an end exactly on the line, or both ends on one side, leaves the segment
		// unchanged. For start (0, 0), end (10, 20) and x = 5, t is 0.5 and the end becomes (5,
		// 10).
		if ((start.x - x) * (end.x - x) < 0.0f)
		{
			float const t = (x - start.x) / (end.x - start.x);
			end = Vector2d(x, start.y + (end.y - start.y) * t);
		}
	}

	// This is the same cut as clipAtX, made against a horizontal line at y.
	void clipAtY(Vector2d const & start, Vector2d & end, float const y)
	{
		if ((start.y - y) * (end.y - y) < 0.0f)
		{
			float const t = (y - start.y) / (end.y - start.y);
			end = Vector2d(start.x + (end.x - start.x) * t, y);
		}
	}

	void drawLine(UiTextStyleTable::TextStyleData const & style, UiRenderer & renderer, int32 const x, int32 const y, std::string const & text, PackedArgb const color)
	{
		// Each line is centred on x with its bottom on y, so callers move y up by one line height
		// to stack the next line above.
		renderer.addText(style.font, style.blendMode, x, y, text.c_str(), color, UiRenderer::HA_center, UiRenderer::VA_bottom, style.outline, style.outlineColor, 1.0f);
	}
}

using namespace PlayerNamePropertyNamespace;

// This is how long, in seconds of alter time, a bubble stays up after setChatText restarts the
// timer.
float const PlayerNameProperty::cms_bubbleSeconds = 3.0f;

// ======================================================================

PlayerNameProperty::PlayerNamePropertyUiParameterInterface::PlayerNamePropertyUiParameterInterface(Object & owner, std::string const & chatText) :
	UiParameterInterface(),
	m_owner(owner),
	m_chatText(chatText)
{
}

PlayerNameProperty::PlayerNamePropertyUiParameterInterface::~PlayerNamePropertyUiParameterInterface() = default;

float PlayerNameProperty::PlayerNamePropertyUiParameterInterface::getFloat(CrcString const & label)
{
	if (label == cs_healthRatioLabel)
		return GetHealthRatioQuery::ask(m_owner, 0.0f);
	return UiParameterInterface::getFloat(label);
}

std::string const & PlayerNameProperty::PlayerNamePropertyUiParameterInterface::getString(CrcString const & label)
{
	if (label == cs_chatBubbleTextLabel)
		return m_chatText;
	return UiParameterInterface::getString(label);
}

// ======================================================================

uint32 PlayerNameProperty::getPropertyClassId()
{
	return cs_playerNamePropertyId;
}

void PlayerNameProperty::setSessionEventContext(std::shared_ptr<LocalEventContext> const & context)
{
	ms_sessionEventContext = context;
}

std::shared_ptr<LocalEventContext> PlayerNameProperty::getSessionEventContext()
{
	return ms_sessionEventContext;
}

void PlayerNameProperty::setDefaultNameColor(PackedArgb const color)
{
	ms_defaultNameColor = color;
}

PackedArgb PlayerNameProperty::getDefaultNameColor()
{
	return ms_defaultNameColor;
}

void PlayerNameProperty::setGuildIconSize(float const width, float const height)
{
	ms_guildIconWidth = width;
	ms_guildIconHeight = height;
}

float PlayerNameProperty::getGuildIconWidth()
{
	return ms_guildIconWidth;
}

float PlayerNameProperty::getGuildIconHeight()
{
	return ms_guildIconHeight;
}

// ======================================================================

PlayerNameProperty::PlayerNameProperty(Object & owner, std::shared_ptr<PlayerNamePropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(propertyTemplate),
	m_chatPage(fetchChatPage()),
	m_chatText(),
	m_parameterInterface(std::make_shared<PlayerNamePropertyUiParameterInterface>(owner, m_chatText)),
	m_textControl(findTextControl(m_chatPage)),
	m_bubbleWidth(0),
	m_bubbleHeight(0),
	m_bubbleTimer(cms_bubbleSeconds),
	m_description(),
	m_onScreen(false),
	m_screenX(0),
	m_screenY(0),
	m_subscribed(false)
{
	// No bubble until the first chat line.
	m_bubbleTimer.setElapsedTime(cms_bubbleSeconds);
}

PlayerNameProperty::~PlayerNameProperty()
{
	// Unsubscribing here keeps the events from calling into a destroyed property when it is
	// deleted while still in the world.
	unsubscribe();
}

uint32 PlayerNameProperty::getPropertyId() const
{
	return cs_playerNamePropertyId;
}

char const * PlayerNameProperty::getPropertyName() const
{
	return cs_playerNamePropertyName;
}

bool PlayerNameProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_playerNamePropertyId;
}

bool PlayerNameProperty::needsAlter() const
{
	// This is always true, because alter is what advances the bubble timer.
	return true;
}

void PlayerNameProperty::addedToWorld()
{
	Property::addedToWorld();
	Object & owner = getOwner();
	uint32 const titleDisplay = TitleTable::getTitleDisplayOptionId();
	// The description is built from the option's current value before subscribing, since the
	// change event reports only later changes.
	updateDescription(titleDisplay, CharacterOptionTable::getValue(owner, titleDisplay));
	// The flag keeps a second addedToWorld from subscribing the handlers twice; the description is
	// still refreshed.
	if (m_subscribed)
		return;
	CharacterOptionChangedEvent::get().subscribe(owner, this, &PlayerNameProperty::updateDescription);
	DrawChatBubbleEvent::get().subscribe(owner, this, &PlayerNameProperty::drawChatBubble);
	DrawTargetUiEvent::get().subscribe(owner, this, &PlayerNameProperty::drawOverhead);
	SetChatBubbleTextEvent::get().subscribe(owner, this, &PlayerNameProperty::setChatText);
	m_subscribed = true;
}

void PlayerNameProperty::removedFromWorld()
{
	// Events stop reaching the property before the base class takes it out of the world; a later
	// addedToWorld subscribes again.
	unsubscribe();
	Property::removedFromWorld();
}

void PlayerNameProperty::unsubscribe()
{
	// This guard makes the destructor's call after removedFromWorld, or a second removal, do
	// nothing.
	if (!m_subscribed)
		return;
	Object & owner = getOwner();
	CharacterOptionChangedEvent::get().unsubscribe(owner, this, &PlayerNameProperty::updateDescription);
	DrawChatBubbleEvent::get().unsubscribe(owner, this, &PlayerNameProperty::drawChatBubble);
	DrawTargetUiEvent::get().unsubscribe(owner, this, &PlayerNameProperty::drawOverhead);
	SetChatBubbleTextEvent::get().unsubscribe(owner, this, &PlayerNameProperty::setChatText);
	m_subscribed = false;
}

float PlayerNameProperty::alter(float const elapsedSeconds)
{
	// The timer is only advanced here; only setChatText restarts it.
	static_cast<void>(m_bubbleTimer.updateNoReset(elapsedSeconds));
	return 0.0f;
}

int32 PlayerNameProperty::getBubbleWidth() const
{
	return m_bubbleWidth;
}

int32 PlayerNameProperty::getBubbleHeight() const
{
	return m_bubbleHeight;
}

std::string const & PlayerNameProperty::getChatText() const
{
	return m_chatText;
}

std::string const & PlayerNameProperty::getDescription() const
{
	return m_description;
}

bool PlayerNameProperty::isBubbleShowing() const
{
	return !m_bubbleTimer.isExpired();
}

bool PlayerNameProperty::isOnScreen() const
{
	return m_onScreen;
}

int32 PlayerNameProperty::getScreenX() const
{
	return m_screenX;
}

int32 PlayerNameProperty::getScreenY() const
{
	return m_screenY;
}

void PlayerNameProperty::updateDescription(uint32 const optionId, int32 const value)
{
	PlayerProperty * const player = PlayerProperty::find(getOwner());
	// Only the title-display option matters; any other option, or an owner without a
	// PlayerProperty, leaves the description as it was.
	if (!player || optionId != TitleTable::getTitleDisplayOptionId())
		return;
	m_description.clear();
	// One option value chooses the guild name; every other value is taken as a title's CRC.
	if (static_cast<uint32>(value) == TitleTable::getGuildNameOptionId())
	{
		std::string const & guildName = player->getGuildName();
		if (!guildName.empty())
		{
			m_description = ClientGameConfig::getGuildNameFormat();
			// The guild name goes through makeMarkupSafe before it replaces each %GUILD% in the
			// configured format; without a guild the description stays empty.
			StringUtilities::replaceAll(m_description, "%GUILD%", UiRenderer::makeMarkupSafe(guildName));
		}
		return;
	}
	// A CRC with no known title gives an empty string, which leaves the description empty, and
	// drawNameTag then skips that line.
	std::string const & title = TitleTable::getTitleByCrc(static_cast<uint32>(value));
	if (!title.empty())
	{
		m_description = ClientGameConfig::getTitleFormat();
		StringUtilities::replaceAll(m_description, "%TITLE%", title);
	}
}

void PlayerNameProperty::setChatText(std::string const & text)
{
	// Another player's line: never markup.
	m_chatText = UiRenderer::makeMarkupSafe(text);
	// The timer restarts even when there is no control to size the bubble by.
	m_bubbleTimer.setElapsedTime(0.0f);

	// Without a text control there is no style to size by and no bubble to show.
	if (!m_textControl)
	{
		m_bubbleWidth = 0;
		m_bubbleHeight = 0;
		return;
	}
	TextUiControl const * const textControl = dynamic_cast<TextUiControl const *>(m_textControl.get());
	// A text control supplies its own style; a control of any other type falls back to the default
	// style.
	CrcString const styleName = textControl ? textControl->getTextStyle() : CrcString(UiTextStyleTable::cms_defaultStyleName);
	std::shared_ptr<Font> const & font = UiTextStyleTable::getFont(styleName);
	// Each bubble line takes the font's line height plus 3 pixels, or 3 pixels with no font.
	int32 const lineStep = (font ? font->getLineHeight() : 0) + 3;

	// The k-th width (from 0) allows k + 1 lines; each is a quarter wider than the one before,
	// up to the screen's width, where a line of many breaks takes the lines it needs. The
	// bubble takes the first width whose wrap fits. A wider wrap never has more lines, so the
	// range of widths shrinks with each wrap; each guess is the width at which the text's
	// length (first its glyphs' advances, then the lines of the last wrap) would just fit,
	// which usually needs two wraps, and after three guesses the range is halved instead.
	int32 const screenWidth = Os::getScreenWidth();
	// With a 20-pixel line step the widths run 120, 150, 187, 233, 291 and so on, each the
	// previous one plus a quarter in integer division, with the last capped at the screen width.
	// If six line steps already reach the screen width, there is only one width.
	std::vector<int32> widths(1, 6 * lineStep);
	while (widths.back() < screenWidth)
		widths.push_back(std::min(widths.back() + widths.back() / 4, screenWidth));

	// Without a font the length stays 0, so the first guess is the narrowest width.
	int64 length = 0;
	if (font)
		for (char const c : m_chatText)
			length += font->getGlyph(c).advance;
	std::vector<std::string> lines;
	size_t low = 0;
	// The last width is never wrapped inside the loop; it is where low and high meet when no
	// narrower width fits.
	size_t high = widths.size() - 1;
	std::optional<size_t> highLines;
	int guesses = 0;
	while (low < high)
	{
		size_t probe = (low + high) / 2;
		if (guesses < 3)
		{
			++guesses;
			probe = low;
			// The guess is the first index from low at which k + 1 lines times the width cover the
			// estimated length, kept below high. For 700 pixels of advances with the widths above,
			// 120, 2 × 150 = 300 and 3 × 187 = 561 fall short, so the first guess is index 3 (4 ×
			// 233 = 932).
			while (probe + 1 < high && length > static_cast<int64>(probe + 1) * widths[probe])
				++probe;
		}
		lines.clear();
		UiTextStyleTable::wrapText(styleName, m_chatText, widths[probe], lines);
		// After a wrap, the estimate becomes the space the text took: lines times width. If 233
		// wraps to 4 lines, index 3 fits, high becomes 3 and the length 932. The next guess walks
		// up to index 2, the last below high. If 187 then wraps to 5 lines, low becomes 3 and the
		// search ends at 233 pixels and 4 lines.
		length = static_cast<int64>(lines.size()) * widths[probe];
		// A width fits when its wrap needs no more than k + 1 lines; highLines keeps the line
		// count of the narrowest fitting width found so far.
		if (lines.size() <= probe + 1)
		{
			high = probe;
			highLines = lines.size();
		}
		else
			low = probe + 1;
	}
	// Nothing fitted: the screen's width, wrapped for its lines.
	if (!highLines)
	{
		lines.clear();
		UiTextStyleTable::wrapText(styleName, m_chatText, widths[low], lines);
		highLines = lines.size();
	}
	// The loop ends with low equal to high; the width is rounded up to even, so 233 becomes 234
	// and 234 stays 234.
	m_bubbleWidth = (widths[low] + 1) & ~1;
	// The height is lines times the line step, for example 4 × 20 = 80.
	m_bubbleHeight = static_cast<int32>(*highLines) * lineStep;
}

void PlayerNameProperty::drawChatBubble(UiRenderer & renderer, RenderInterface &)
{
	// A bubble is drawn only while the latest drawOverhead found the owner on screen, the timer
	// runs, and both the page and its text control exist.
	if (!m_onScreen || m_bubbleTimer.isExpired() || !m_textControl || !m_chatPage)
		return;
	m_textControl->setSize(m_bubbleWidth, m_bubbleHeight);
	std::shared_ptr<UiControl> const parent = m_textControl->getParent();
	// The parent is 4 pixels wider and taller than the text, so a 234 × 80 bubble sits in a 238 ×
	// 84 parent.
	if (parent)
		parent->setSize(m_bubbleWidth + 4, m_bubbleHeight + 4);
	// The page renders at the point drawOverhead recorded; the parameter interface supplies the
	// chat text and the owner's health ratio.
	m_chatPage->render(renderer, *m_parameterInterface, Vector2d(static_cast<float>(m_screenX), static_cast<float>(m_screenY)), false, std::string());
	renderer.submitDrawCommand(Vector2d());
}

void PlayerNameProperty::drawOverhead(UiRenderer & renderer, Camera const & camera, uint32, int32, CrcString const & teamName)
{
	Object & owner = getOwner();
	// The anchor is the owner's world position raised by the template's height offset, or the
	// position itself without a template.
	Vector const anchor = owner.getPosition_w() + Vector(0.0f, m_template ? m_template->getHeightOffset() : 0.0f, 0.0f);
	// The flag is cleared on each call, so the bubble follows only a call that projected the
	// anchor.
	m_onScreen = false;

	// A zero-radius sphere tests just the anchor point. If the point is visible but the projection
	// fails, nothing is drawn and the old screen position stays.
	if (camera.testSphereVisibility_w(Sphere(anchor, 0.0f)))
	{
		int x = 0;
		int y = 0;
		if (!camera.project_w(anchor, x, y))
			return;
		m_screenX = x;
		m_screenY = y;
		m_onScreen = true;
		drawNameTag(renderer);
		return;
	}

	// Off screen, every owner gets an indicator when the team name passed in is empty; otherwise
	// only owners whose team query gives that name do. An unanswered query gives an empty name,
	// which matches no non-empty team.
	if (teamName.isEmpty() || teamName == GetTeamQuery::query(owner, CrcString()))
		drawIndicator(renderer, camera, anchor);
}

void PlayerNameProperty::drawNameTag(UiRenderer & renderer)
{
	Object & owner = getOwner();
	PlayerProperty * const player = PlayerProperty::find(owner);
	if (!player)
		return;
	// With no session context or no local player, nothing is drawn.
	std::shared_ptr<Object> const localPlayer = ms_sessionEventContext ? GetPlayerQuery::ask(*ms_sessionEventContext) : std::shared_ptr<Object>();
	if (!localPlayer)
		return;
	// The local player's own settings decide: one option governs its own tag and another governs
	// everyone else's, and a value of 0 hides the tag.
	uint32 const option = localPlayer.get() == &owner ? CharacterOptionTable::getDisplayOverheadInfoSelfOptionId() : CharacterOptionTable::getDisplayOverheadInfoOtherOptionId();
	if (CharacterOptionTable::getValue(*localPlayer, option) == 0)
		return;

	CrcString const styleName = m_template ? m_template->getTextStyle() : CrcString(UiTextStyleTable::cms_defaultStyleName);
	UiTextStyleTable::TextStyleData const & style = UiTextStyleTable::findStyle(styleName);
	// Lines stack upward from the projected point: the description sits at the point, and the name
	// sits one line height above it.
	int32 y = m_screenY;
	// The player's own name colour is used, with the shared default colour as the fallback.
	PackedArgb const nameColor(player->getNameColor(ms_defaultNameColor.getArgb()));

	if (GameWindow::getDisplayPlayerDescription() && !m_description.empty())
	{
		drawLine(style, renderer, m_screenX, y, m_description, nameColor);
		y -= style.font ? style.font->getLineHeight() : 0;
	}

	// The name is escaped before it is drawn and before its width is measured to place the icon.
	std::string const name = UiRenderer::makeMarkupSafe(player->getName());
	std::string const & guildName = player->getGuildName();
	PlayerProperty * const localProperty = PlayerProperty::find(*localPlayer);
	if (GameWindow::getDisplayInGuildIcon() && !guildName.empty() && localProperty && m_template)
	{
		// The same-guild icon is used when the local player's guild name equals this player's;
		// otherwise the other-guild icon is used.
		std::shared_ptr<UiImage> const & icon = localProperty->getGuildName() == guildName ? m_template->getSameGuildIcon() : m_template->getOtherGuildIcon();
		std::shared_ptr<UiImage const> const drawable = icon ? icon->resolve(*m_parameterInterface, std::string()) : std::shared_ptr<UiImage const>();
		if (drawable)
		{
			int32 const halfNameWidth = (style.font ? style.font->getTextWidth(name.c_str()) : 0) / 2;
			// The icon ends where the centred name begins: for a 100-pixel name at x 500 and a
			// 16-pixel icon, x is 500 - 50 - 16 = 434.
			float const x = static_cast<float>(m_screenX - halfNameWidth - static_cast<int32>(ms_guildIconWidth));
			drawable->render(renderer, Vector2d(x, static_cast<float>(y)), Vector2d(ms_guildIconWidth, ms_guildIconHeight), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
		}
	}

	drawLine(style, renderer, m_screenX, y, name, nameColor);
}

void PlayerNameProperty::drawIndicator(UiRenderer & renderer, Camera const & camera, Vector const & anchor)
{
	// Without a template, or with a missing or empty image, no indicator is drawn.
	if (!m_template)
		return;
	std::shared_ptr<UiImage> const & image = m_template->getIndicatorImage();
	if (!image || image->isEmpty())
		return;

	float const screenWidth = static_cast<float>(Os::getScreenWidth());
	float const screenHeight = static_cast<float>(Os::getScreenHeight());
	Vector2d const centre(screenWidth * 0.5f, screenHeight * 0.5f);

	Vector direction = camera.rotateTranslate_w2o(anchor);
	// The anchor in camera space gives the direction; if the anchor is at the camera, the vector
	// has zero length and cannot be normalized, so nothing is drawn.
	if (!direction.normalize())
		return;
	direction *= cs_indicatorReach;
	// Only the x and y parts are used; screen y grows downward, so the camera's y is subtracted.
	Vector2d far(centre.x + direction.x, centre.y - direction.y);

	int32 const referenceHeight = ClientEngineConfig::getUiReferenceHeight();
	// The template size is scaled by screen height over the UI reference height and rounded, so 32
	// at a reference of 768 on a 1080-pixel screen becomes 45. A reference of 0 or less leaves the
	// size unscaled.
	float const side = referenceHeight > 0 ? Math::round(static_cast<float>(m_template->getIndicatorSize()) * screenHeight / static_cast<float>(referenceHeight)) : static_cast<float>(m_template->getIndicatorSize());

	// The margins are half a side at the left and top, and a whole side plus one pixel at the
	// right and bottom. With a side of 45 on 1920 × 1080, they are 22.5, 1874 and 1034.
	float const left = side * 0.5f;
	float const top = side * 0.5f;
	float const right = screenWidth - 1.0f - side;
	float const bottom = screenHeight - 1.0f - side;
	// Each cut only shortens the segment from the centre, so after all four the far end lies where
	// the line toward the owner meets the margin rectangle.
	clipAtY(centre, far, top);
	clipAtX(centre, far, right);
	clipAtY(centre, far, bottom);
	clipAtX(centre, far, left);

	// The image is drawn side by side pixels at the clipped point.
	image->render(renderer, far, Vector2d(side, side), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), 0, 0, 0.0f, 1.0f);
}
