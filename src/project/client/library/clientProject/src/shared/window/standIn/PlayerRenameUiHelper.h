#ifndef INCLUDED_PlayerRenameUiHelper_H
#define INCLUDED_PlayerRenameUiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

#include "shared/core/CrcString.h"
#include "shared/message/ParameterPair.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DynamicData;

// Stand-in for the helper that renames the current character from the pages that offer it
// (domain "playerRename"), doing only what renaming against a server needs:
//   "playerRename|canRename"  the host's can-act answer
//   "playerRename|newName"    the name typed last
//   "playerRename|InputName"  the platform's text entry, unless the host's flag says one is
//                             open; the flag stays set until the text comes back
//   "playerRename|Rename"     when the host can act, the session model's rename request with
//                             the typed name; when it was sent (a valid name), the host's begin
// The server's "RenameCharacterResponseEvent" goes to the host's end as it came. The shared
// user-interface helpers replace it.
class PlayerRenameUiHelper : public UiParameterInterfaceHelper
{
public:
	typedef std::function<void()> Begin;
	typedef std::function<void(CrcString const &, std::vector<ParameterPair> const &)> End;
	typedef std::function<bool()> CanAct;

	// The flag is the host's and outlives the helper.
	PlayerRenameUiHelper(std::shared_ptr<DynamicData> const & session, bool * renameInputOpen, Begin const & begin, End const & end, CanAct const & canAct);
	~PlayerRenameUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Cancels a text entry still open.
	void deactivate() override;

	std::string const & getNewName() const;

private:
	PlayerRenameUiHelper(PlayerRenameUiHelper const &) = delete;
	PlayerRenameUiHelper & operator=(PlayerRenameUiHelper const &) = delete;

	void onNameEntered(std::string const & text);
	void onRenameResponse(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);

	std::shared_ptr<DynamicData> const m_session;
	bool * const m_renameInputOpen;
	Begin const m_begin;
	End const m_end;
	CanAct const m_canAct;
	std::string m_newName;
};

#endif
