#ifndef INCLUDED_GoalTemplate_H
#define INCLUDED_GoalTemplate_H

#include "shared/core/CrcString.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

#include <memory>
#include <string>

class DataEncoder;
class DataFileReadInterface;
class DataFileWriteInterface;
class GoalActionTemplate;
class GoalTask;

// One goal of a goal sequence: its id (whose CRC is the goal id), name and icon, whether the
// client announces its completion, the prerequisites that offer it, its task and its action.
// Held through shared pointers to const and not changed once made.
//
//   FORM "GOAL" > FORM "0000" to "0003" > CHUNK "DATA": string id, string name, string icon,
//     ("0003") int8 systemMessageOnCompletion; then ("0001" on) an optional FORM "PRQL", the
//     task's form, and ("0002" on) the action's form
//
// Writing gives "0003". Without a task or an action a goal has a MissingGoalTask and a
// MissingGoalActionTemplate, so both factories must hold those kinds.
class GoalTemplate
{
public:
	explicit GoalTemplate(DataFileReadInterface & reader);
	// Takes the editing form's entries that are present.
	explicit GoalTemplate(DataEncoder const & encoder);
	GoalTemplate(CrcString const & id, std::string const & name, CrcString const & icon, bool systemMessageOnCompletion, ObjectPrerequisite::List const & prerequisites,
		std::shared_ptr<GoalTask const> const & task, std::shared_ptr<GoalActionTemplate const> const & action);
	~GoalTemplate();
	GoalTemplate(GoalTemplate const &) = delete;
	GoalTemplate & operator=(GoalTemplate const &) = delete;

	CrcString const & getId() const;
	std::string const & getName() const;
	CrcString const & getIcon() const;
	bool getSystemMessageOnCompletion() const;
	ObjectPrerequisite::List const & getPrerequisites() const;
	std::shared_ptr<GoalTask const> const & getTask() const;
	std::shared_ptr<GoalActionTemplate const> getAction() const;

	// Warnings only: empty id, name or icon, an empty task or action, and what the icon, the
	// prerequisites, the task and the action refer to.
	void validate(CrcString const & sequenceName) const;
	// Only the form "GOAL": the caller saves the file.
	void write(DataFileWriteInterface & writer) const;
	void encodeData(DataEncoder & encoder) const;

private:
	void setDefaults();
	void read(DataFileReadInterface & reader);

	CrcString m_id;
	std::string m_name;
	CrcString m_icon;
	bool m_systemMessageOnCompletion;
	ObjectPrerequisite::List m_prerequisites;
	std::shared_ptr<GoalTask const> m_task;
	std::shared_ptr<GoalActionTemplate const> m_action;
};

#endif
