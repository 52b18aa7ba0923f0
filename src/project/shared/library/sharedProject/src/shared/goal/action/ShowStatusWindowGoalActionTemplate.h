#ifndef INCLUDED_ShowStatusWindowGoalActionTemplate_H
#define INCLUDED_ShowStatusWindowGoalActionTemplate_H

#include "shared/core/Types.h"
#include "shared/goal/action/GoalActionTemplate.h"

#include <string>

// Opens a page of the status window, and may set a user-interface state.
//
//   FORM "SSWA" > CHUNK "0001": string window name, string context, string object template
//     file name, string state control name, int32 state control value
//   "0000" lacks the state control (empty name, value 0). Written as "0001".
class ShowStatusWindowGoalActionTemplate : public GoalActionTemplate
{
public:
	static Tag const & getStaticTag();
	static CrcString const & getStaticName();
	// Binds "SSWA" in the action factory; the exit chain unbinds it.
	static void install();

	ShowStatusWindowGoalActionTemplate();
	explicit ShowStatusWindowGoalActionTemplate(DataFileReadInterface & reader);
	explicit ShowStatusWindowGoalActionTemplate(DataEncoder const & encoder);

	std::string const & getWindowName() const;
	std::string const & getContext() const;
	CrcString const & getObjectTemplate() const;
	CrcString const & getStateControlName() const;
	int32 getStateControlValue() const;

	Tag const & getTag() const override;
	CrcString const & getName() const override;
	// A window name is required; a named object template goes through the file validator.
	void validate(CrcString const & context) const override;
	void write(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;

private:
	std::string m_windowName;
	std::string m_context;
	CrcString m_objectTemplate;
	CrcString m_stateControlName;
	int32 m_stateControlValue;
};

#endif
