#ifndef INCLUDED_GameNotificationAction_H
#define INCLUDED_GameNotificationAction_H

// What a game notification's button does. Each notice carries a fresh action of its own,
// built by its controller from the settings the controller table holds for the kind.
class GameNotificationAction
{
public:
	virtual ~GameNotificationAction();

	virtual void execute() = 0;
};

#endif
