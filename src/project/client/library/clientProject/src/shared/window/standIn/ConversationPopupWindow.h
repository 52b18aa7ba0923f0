#ifndef INCLUDED_ConversationPopupWindow_H
#define INCLUDED_ConversationPopupWindow_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/interaction/ConversationShowEvent.h"
#include "shared/window/Window.h"

#include <memory>
#include <vector>

class DynamicData;
class GameSettings;
class Object;

// Stand-in for the conversation pop-up that the heads-up display hosts: it keeps the
// arguments of its last show, quest offer and quest-completion offer and the address of the
// host's close-request flag, takes no event and draws nothing. The issue that builds the
// conversation pop-up replaces it.
class ConversationPopupWindow : public Window
{
public:
	// What the last operation was given; kind names the operation.
	struct Shown
	{
		enum Kind { K_none, K_conversation, K_questOffer, K_questCompletion };

		Kind kind = K_none;
		std::shared_ptr<Object> object;
		CrcString text;
		std::vector<ConversationResponse> responses;
		uint32 questId = 0;
		uint32 iconId = 0;
	};

	ConversationPopupWindow(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, bool * closeRequested);

	int handleEvent(WindowEvent & event) override;
	void draw(RenderInterface & renderInterface) override;

	void show(std::shared_ptr<Object> const & object, CrcString const & text, std::vector<ConversationResponse> const & responses);
	void showQuestOffer(std::shared_ptr<Object> const & provider, uint32 questId, uint32 iconId, CrcString const & providerName);
	void showQuestCompletion(uint32 questId, uint32 iconId, CrcString const & providerName);

	Shown const & getShown() const;
	bool * getCloseRequested() const;

private:
	bool * const m_closeRequested;
	Shown m_shown;
};

#endif
