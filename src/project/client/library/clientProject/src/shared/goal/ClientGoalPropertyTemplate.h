#ifndef INCLUDED_ClientGoalPropertyTemplate_H
#define INCLUDED_ClientGoalPropertyTemplate_H

#include "shared/goal/GoalPropertyTemplate.h"

// The goal property template as the client binds it under "GOLP": the game library's data
// (none), making a ClientGoalProperty.
class ClientGoalPropertyTemplate : public GoalPropertyTemplate
{
public:
	// Binds "GOLP" again, under "GoalPropertyTemplate", to this kind; after the game library's set-up.
	static void install();

	using GoalPropertyTemplate::GoalPropertyTemplate;
	~ClientGoalPropertyTemplate() override;

	std::shared_ptr<Property> createProperty(Object & owner) const override;
};

#endif
