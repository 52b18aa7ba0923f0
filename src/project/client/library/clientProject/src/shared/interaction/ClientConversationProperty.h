#ifndef INCLUDED_ClientConversationProperty_H
#define INCLUDED_ClientConversationProperty_H

#include "shared/conversation/ConversationProperty.h"
#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/userInterface/UiParameterInterface.h"

#include <memory>
#include <string>
#include <vector>

class Camera;
class ConversationPropertyTemplate;
class UiPage;
class UiRenderer;

// A non-player character the player can talk to, on the client. It draws the character's
// name over it ("ui/hud/overhead_conversation.uip", label "play|playerName") when the world
// view asks for target interfaces, only when the template names the character; it turns the
// zone server's requests into "ConversationShowEvent" on the session with the line and the
// offered responses the template knows, in the server's order; and it plays the effects of
// each request and chosen response on the character and on the player. It keeps no state of
// the conversation: the pop-up holds what is shown.
class ClientConversationProperty : public ConversationProperty, public UiParameterInterface
{
public:
	static char const * const cms_overheadPageName;

	ClientConversationProperty(Object & owner, std::shared_ptr<ConversationPropertyTemplate const> const & propertyTemplate);
	~ClientConversationProperty() override;

	void addedToWorld() override;
	void removedFromWorld() override;

	std::string const & getString(CrcString const & label) override;

	// Empty when the template names nobody.
	std::shared_ptr<UiPage> const & getOverheadPage() const;

private:
	void onDrawTargetUi(UiRenderer & renderer, Camera const & camera, uint32 targetId, int32 level, CrcString const & teamName);
	void onConversationNpcRequest(Object & player, int32 requestId, std::vector<int32> const & responseIds, EventContextOwner & session);
	void onConversationPlayerResponse(Object & player, int32 responseId);
	void onConversationEnd(Object & player);

	std::shared_ptr<ConversationPropertyTemplate const> const m_template;
	std::shared_ptr<UiPage> m_overheadPage;
};

#endif
