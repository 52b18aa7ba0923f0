/*
 * Runs a talking character's side of a conversation on the client. Named characters also get an
 * overhead page, drawn when target interfaces are drawn. While the owner is in the world, it
 * subscribes to the request, response and end events. A request plays the item's effects and fires
 * the show event with the known responses. A response plays its effects, and the end event does
 * nothing.
 */
#include "shared/interaction/ClientConversationProperty.h"

#include "shared/interaction/ConversationPlayerResponseEvent.h"
#include "shared/interaction/ConversationShowEvent.h"
#include "shared/interaction/OverheadPageMarker.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/game/SessionEvents.h"

#include "shared/conversation/ConversationPropertyTemplate.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/object/Object.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"

namespace ClientConversationPropertyNamespace
{
	CrcString const & getPlayerNameLabel()
	{
		// The label is built once and shared by all instances.
		static CrcString const label("play|playerName");
		return label;
	}

	// The item's two effects: on the character with the player as the other party, then on
	// the player with the character.
	void playEffects(Object & character, Object & player, ConversationPropertyTemplate::DialogueItem const & item)
	{
		// The character's effect takes the player as its other party, and the player's effect
		// takes the character, through weak_from_this.
		PlayClientEffectEventEvent::fire(character, player.weak_from_this().lock(), item.getNpcEvent().getCrc());
		PlayClientEffectEventEvent::fire(player, character.weak_from_this().lock(), item.getPlayerEvent().getCrc());
	}
}

using namespace ClientConversationPropertyNamespace;

char const * const ClientConversationProperty::cms_overheadPageName = "ui/hud/overhead_conversation.uip";

ClientConversationProperty::ClientConversationProperty(Object & owner, std::shared_ptr<ConversationPropertyTemplate const> const & propertyTemplate) :
	ConversationProperty(owner, propertyTemplate),
	UiParameterInterface(),
	m_template(propertyTemplate),
	m_overheadPage()
{
	// A character without a name has no marker.
	if (m_template->getNames().empty())
		return;
	m_overheadPage = UiPageList::fetch(CrcString(cms_overheadPageName));
	DrawTargetUiEvent::get().subscribe(owner, this, &ClientConversationProperty::onDrawTargetUi);
}

ClientConversationProperty::~ClientConversationProperty()
{
	if (m_overheadPage)
		DrawTargetUiEvent::get().unsubscribe(getOwner(), this, &ClientConversationProperty::onDrawTargetUi);
}

void ClientConversationProperty::addedToWorld()
{
	// The base class joins the world first, then the handlers are attached.
	ConversationProperty::addedToWorld();
	Object & owner = getOwner();
	ConversationNpcRequestEvent::get().subscribe(owner, this, &ClientConversationProperty::onConversationNpcRequest);
	ConversationPlayerResponseEvent::get().subscribe(owner, this, &ClientConversationProperty::onConversationPlayerResponse);
	ConversationEndEvent::get().subscribe(owner, this, &ClientConversationProperty::onConversationEnd);
}

void ClientConversationProperty::removedFromWorld()
{
	Object & owner = getOwner();
	// Unsubscribes the same three handlers before the base class leaves, mirroring addedToWorld.
	ConversationNpcRequestEvent::get().unsubscribe(owner, this, &ClientConversationProperty::onConversationNpcRequest);
	ConversationPlayerResponseEvent::get().unsubscribe(owner, this, &ClientConversationProperty::onConversationPlayerResponse);
	ConversationEndEvent::get().unsubscribe(owner, this, &ClientConversationProperty::onConversationEnd);
	ConversationProperty::removedFromWorld();
}

std::string const & ClientConversationProperty::getString(CrcString const & label)
{
	if (label == getPlayerNameLabel())
	{
		std::vector<CrcString> const & names = m_template->getNames();
		static std::string const s_empty;
		// Both results are references that outlive the call: the static empty text, or the
		// template's name, which m_template keeps alive.
		return names.empty() ? s_empty : names.front().getStdString();
	}
	return UiParameterInterface::getString(label);
}

std::shared_ptr<UiPage> const & ClientConversationProperty::getOverheadPage() const
{
	return m_overheadPage;
}

void ClientConversationProperty::onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 /*targetId*/, int32 /*level*/, CrcString const & /*teamName*/)
{
	// Draws only when the constructor fetched a page; unnamed characters never get here.
	if (m_overheadPage)
		OverheadPageMarker::draw(getOwner(), m_template->getOverheadHeight(), *m_overheadPage, renderer, camera, *this);
}

void ClientConversationProperty::onConversationNpcRequest(Object & player, int32 const requestId, std::vector<int32> const & responseIds, EventContextOwner & session)
{
	std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> const request = m_template->findNpcRequest(requestId);
	// An unknown request id plays no effects and shows nothing.
	if (!request)
		return;
	Object & character = getOwner();
	playEffects(character, player, *request);

	// Responses the template does not know are left out without a word.
	std::vector<ConversationResponse> responses;
	// Keeps the order of responseIds. For ids {4, 9, 7} where the template knows only 4 and 7, the
	// list holds 4 and then 7.
	for (int32 const responseId : responseIds)
		if (std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> const response = m_template->findPlayerResponse(responseId))
			responses.push_back(ConversationResponse{response->getText(), response->getId()});
	// The show event fires on the session, not on the player, and carries the character as its
	// speaker.
	ConversationShowEvent::fire(session, character.weak_from_this().lock(), request->getText(), responses);
}

void ClientConversationProperty::onConversationPlayerResponse(Object & player, int32 const responseId)
{
	// An unknown response id is ignored, so no effects play.
	if (std::shared_ptr<ConversationPropertyTemplate::DialogueItem const> const response = m_template->findPlayerResponse(responseId))
		playEffects(getOwner(), player, *response);
}

void ClientConversationProperty::onConversationEnd(Object & /*player*/)
{
	// The pop-up ends the conversation on the client; nothing is kept here.
}
