// Hands the account pages' three helpers the texts a player types and the label tails a page
// may carry: each step is an action byte, a length byte and that many bytes, used as a label's
// tail (an index, a step, a reward or flag name), a typed e-mail, password or name, a scroll
// value or a purchase history's total. Whatever arrives, the host's text-entry flag is set
// exactly while one of the helpers' fields is open, the pending integer is 0 or a helper's own
// value, the history's page is never negative, a scroll value reads back within
// [0, 1] and becomes a letter from 'a' to 'z', and a row outside a list answers the defaults.
#include "shared/ui/AccountDetailsUiHelper.h"
#include "shared/ui/AccountModifyUiHelper.h"
#include "shared/ui/AccountRegisterUiHelper.h"

#include "shared/core/ClientBridge.h"
#include "shared/core/ClientGameConfig.h"
#include "shared/core/GameSettings.h"
#include "shared/core/ProjectInitializeChain.h"
#include "shared/game/DynamicData.h"
#include "shared/game/SessionEvents.h"
#include "shared/utility/AssetLoader.h"
#include "shared/window/GameWindow.h"

#include "shared/message/MessageRecords.h"

#include "shared/audio/Audio.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/EventContext.h"
#include "shared/userInterface/UiParameterInterface.h"

#include "clientTestSupport/GameSettingsFile.h"
#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingBridgeImplementation.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/FuzzFrameFeeder.h"
#include "testSupport/TemporaryDirectory.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace AccountPagesFuzzNamespace
{
	struct Environment
	{
		TestDataKit kit;
		TemporaryDirectory documents;
		RecordingBridgeImplementation platform;
		NullAudio audio;
		AssetLoader loader;
		std::shared_ptr<GameSettings> settings;
	};

	Environment & getEnvironment()
	{
		static Environment environment;
		return environment;
	}

	// The host the helpers are made for; they keep nothing of it.
	class FuzzHost : public UiParameterInterface
	{
	};

	bool install()
	{
		Environment & e = getEnvironment();
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		e.kit.installEngine();
		GraphicsInstalls::installShaders(nullptr);
		UiPageTestKit::installUserInterface();
		ProjectInitializeChain::install();
		ClientGameConfig::install();
		e.platform.documentsPath = e.documents.getPath();
		ClientBridge::install(&e.platform);
		Audio::setImplementation(&e.audio);
		GameWindow::install();
		InitializeChain::run();
		for (int index = 0; index < ProjectInitializeChain::getNumberOfEntries(); ++index)
			ProjectInitializeChain::runEntry(index);
		// Purchase-history pages of three.
		std::vector<int32_t> integers(18, 0);
		integers[13] = 3;
		std::string const bytes = GameSettingsFile::make(0, true, {"menu"}, 0, {}, integers);
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory(GameSettings::cms_fileName, bytes.data(), static_cast<int32>(bytes.size()));
		e.settings = std::make_shared<GameSettings>(*reader, e.loader);
		return true;
	}

	char const * const cs_detailsFamilies[] = {
		"status|accountDetailsItemAvailable_",
		"status|accountDetailsItemCostIsPositive_",
		"status|referralPending_",
		"status|referralComplete_",
		"status|referralRejected_",
		"status|referralContactListSelected_",
		"status|accountDetailsItemIcon_",
		"status|accountDetailsItemCost_",
		"status|accountDetailsItemName_",
		"status|accountDetailsItemDescription_",
		"status|accountDetailsItemPurchaseDate_",
		"status|referralContact_",
		"status|referralContactListText_",
		"status|accountRewardGranted_",
		"status|hasAccountFlag_",
		"status|accountRewardPlatinumAmount_",
		"status|AccountDetailsPurchaseHistoryPageUp_",
		"status|AccountDetailsPurchaseHistoryPageDown_",
		"status|ReferralContactListSelect_",
		"status|ReferralCancel_",
		"status|ReferralContact_",
		"status|ReferralAddEmail",
		"status|ReferralAddPhonebookEmail",
		"status|ReferralContactListAccept",
		"status|ReferralContactListCancel",
	};

	char const * const cs_formCommands[] = {
		"status|AccountModifyEnterNewEmail",
		"status|AccountModifyEnterVerifyNewEmail",
		"status|AccountModifyEnterNewPassword",
		"status|AccountModifyEnterVerifyNewPassword",
		"status|accountModifyEmailOptIn",
		"status|AccountModifySubmit",
		"accountRegister|EnterEmail",
		"accountRegister|EnterVerifyEmail",
		"accountRegister|EnterFirstName",
		"accountRegister|EnterLastName",
		"accountRegister|EnterPassword",
		"accountRegister|EnterVerifyPassword",
		"accountRegister|emailOptIn",
		"accountRegister|RegisterUsingEmail",
		"accountRegister|RegisterUsingFacebook",
		"accountRegister|RegisterUsingGoogle",
	};

	// Every kind of answer of one label; a row outside its list answers the defaults.
	void askDetails(AccountDetailsUiHelper & details, CrcString const & label, bool const outsideEveryList)
	{
		bool flag = false;
		int32 number = 0;
		float value = 0.0f;
		std::string const * text = nullptr;
		std::shared_ptr<UiImage const> image;
		details.getBoolean(label, flag);
		details.getInteger(label, number);
		details.getFloat(label, value);
		details.getString(label, text);
		details.getImage(label, image);
		if (outsideEveryList)
		{
			FuzzFrameFeeder::check(!image);
			FuzzFrameFeeder::check(!text || text->empty());
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * data, size_t size)
{
	using namespace AccountPagesFuzzNamespace;
	static bool const installed = install();
	static_cast<void>(installed);
	Environment & e = getEnvironment();
	e.platform.calls.clear();
	{
		std::shared_ptr<LocalEventContext> const session = std::make_shared<LocalEventContext>();
		std::shared_ptr<DynamicData> const model = std::make_shared<DynamicData>(session);
		FuzzHost host;
		bool textEntryOpen = false;
		int32 requestState = 0;
		int reopened = 0;
		AccountFormFields::OpenStatusAfterNotice const reopen = [&reopened](std::string const &, std::string const &, CrcString const &, CrcString const &, std::vector<ParameterPair> const &) { ++reopened; };
		AccountDetailsUiHelper details(host, e.settings, model, &textEntryOpen);
		AccountModifyUiHelper modify(host, e.settings, model, &requestState, &textEntryOpen, reopen);
		AccountRegisterUiHelper registration(host, e.settings, model, &requestState, &textEntryOpen, reopen);
		details.activate(CrcString(AccountDetailsUiHelper::cms_pageName), nullptr, nullptr, host);
		size_t offset = 0;
		for (int steps = 0; steps < 64 && offset + 2 <= size; ++steps)
		{
			uint8_t const action = data[offset] % 8;
			uint8_t const choice = data[offset] / 8;
			size_t const length = std::min<size_t>(data[offset + 1], size - offset - 2);
			std::string const text(reinterpret_cast<char const *>(data + offset + 2), length);
			offset += 2 + length;
			switch (action)
			{
			case 0:
			{
				// A label of the account page with the bytes as its tail.
				char const * const family = cs_detailsFamilies[choice % std::size(cs_detailsFamilies)];
				CrcString const label(std::string(family) + text);
				askDetails(details, label, model->getPlatinumLog().empty() && model->getReferrals().empty() && details.getContactTexts().empty());
				break;
			}
			case 1:
				details.processUiEvent(CrcString(std::string(cs_detailsFamilies[choice % std::size(cs_detailsFamilies)]) + text), 1.0f);
				break;
			case 2:
			{
				CrcString const command(cs_formCommands[choice % std::size(cs_formCommands)]);
				if (!modify.processUiEvent(command, 1.0f))
					registration.processUiEvent(command, 1.0f);
				break;
			}
			case 3:
				// The player ends whichever field is open with the typed text.
				if (e.platform.textInputActive)
					e.platform.answerTextInput(text);
				break;
			case 4:
			{
				float value = 0.0f;
				std::memcpy(&value, text.data(), std::min(text.size(), sizeof(value)));
				char const letter = AccountDetailsUiHelper::getScrollLetter(value);
				FuzzFrameFeeder::check(letter >= 'a' && letter <= 'z');
				details.processUiEvent(CrcString("status|referralContactListScroll"), value);
				FuzzFrameFeeder::check(details.getScrollValue() >= 0.0f && details.getScrollValue() <= 1.0f);
				break;
			}
			case 5:
			{
				// The server's answer to the history request: a total and as many entries as
				// the bytes give.
				int32 total = 0;
				std::memcpy(&total, text.data(), std::min(text.size(), sizeof(total)));
				std::vector<PurchaseLogEntry> entries(std::min<size_t>(choice, 8));
				for (size_t i = 0; i < entries.size() && i < text.size(); ++i)
					entries[i].firstValue = static_cast<uint8_t>(text[i]);
				ReceivedPlatinumLogDataEvent::get().fire(*session, entries, total);
				break;
			}
			case 6:
				if (choice % 2 == 0)
					AccountModifyResponseEvent::get().fire(*session, choice % 4 == 0, CrcString("notice"), std::vector<ParameterPair>());
				else
					AccountRegisterResponseEvent::get().fire(*session, choice % 4 == 1, CrcString("notice"), std::vector<ParameterPair>(), static_cast<int32>(choice % 5));
				requestState = 0;
				break;
			default:
				details.deactivate();
				modify.deactivate();
				registration.deactivate();
				textEntryOpen = false;
				break;
			}
			FuzzFrameFeeder::check(textEntryOpen == e.platform.textInputActive);
			FuzzFrameFeeder::check(requestState == 0 || requestState == AccountModifyUiHelper::cms_requestPending || requestState == AccountRegisterUiHelper::cms_requestPending);
			FuzzFrameFeeder::check(details.getPage() >= 0);
			FuzzFrameFeeder::check(!modify.canSubmit() || requestState == 0);
		}
		details.deactivate();
		modify.deactivate();
		registration.deactivate();
	}
	return 0;
}
