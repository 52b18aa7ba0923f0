#ifndef INCLUDED_MessageValidator_H
#define INCLUDED_MessageValidator_H

class MessageReader;
class NetworkConnection;

// Decides whether a received message reaches its handler.
class MessageValidator
{
public:
	virtual ~MessageValidator();
	virtual bool validate(NetworkConnection * connection, MessageReader & reader) = 0;
};

// Accepts everything and reads nothing; each file of handlers keeps one static instance.
class MessageValidatorTrue : public MessageValidator
{
public:
	bool validate(NetworkConnection * connection, MessageReader & reader) override;
};

#endif
