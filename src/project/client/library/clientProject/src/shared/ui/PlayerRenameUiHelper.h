#ifndef INCLUDED_PlayerRenameUiHelper_H
#define INCLUDED_PlayerRenameUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/message/ParameterPair.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class DynamicData;

// Renaming the current character from the pages that offer it (domain "playerRename"):
//   "playerRename|canRename"    the platinum balance covers the selected character's rename
//   "playerRename|renameCost"   that cost
//   "playerRename|newName"      the name being entered
//   "playerRename|GenerateRandomName"  when the host may act, "CharacterNameRequest"; the
//                               server's name becomes the new name
//   "playerRename|InputName"    the name field (only while no field of the host is open and
//                               the platinum suffices); the typed name is put in the house
//                               style (first letter upper case, the rest lower, no digits)
//   "playerRename|Rename"       the same field, and the typed name is submitted at once
//   "playerRename|SubmitNameEvenIfUnchanged"  submits the new name even when it is the
//                               player's current one
// A submission needs the host's can-act and a player; an empty name, or the current one
// unless allowed, is dropped. A name the character-name rule refuses never reaches the server:
// the host's end hears "rename_fail_name_invalid". An accepted one goes out as the session's
// rename request, and the host's begin follows once it was sent. The server's answer goes to
// the host's end as it came.
class PlayerRenameUiHelper : public UiHelper
{
public:
	typedef std::function<void()> Begin;
	typedef std::function<void(CrcString const &, std::vector<ParameterPair> const &)> End;
	typedef std::function<bool()> CanAct;

	// The longest name the field takes.
	static int32 const cms_maximumNameLength = 13;

	// The flag is the host's, shared with its other text fields, and outlives the helper.
	PlayerRenameUiHelper(std::shared_ptr<DynamicData> const & session, bool * textInputPending, Begin const & begin, End const & end, CanAct const & canAct);
	~PlayerRenameUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	// Withdraws this helper's name field.
	void deactivate() override;

	// The name field's callback, as the platform calls it.
	void onNameEntered(std::string const & text);

	std::string const & getNewName() const;

private:
	PlayerRenameUiHelper(PlayerRenameUiHelper const &) = delete;
	PlayerRenameUiHelper & operator=(PlayerRenameUiHelper const &) = delete;

	bool canAfford() const;
	std::string getCurrentName() const;
	void openNameField();
	void submit(bool allowUnchanged);
	void cancelNameField();
	void onNameReceived(std::string const & name);
	void onRenameResponse(CrcString const & noticeName, std::vector<ParameterPair> const & parameters);

	std::shared_ptr<DynamicData> const m_session;
	bool * const m_textInputPending;
	Begin const m_begin;
	End const m_end;
	CanAct const m_canAct;
	std::string m_newName;
	// A typed name is submitted at once.
	bool m_renaming;
	// Whether the open text field (if any) is this helper's.
	bool m_nameFieldOpen;
};

#endif
