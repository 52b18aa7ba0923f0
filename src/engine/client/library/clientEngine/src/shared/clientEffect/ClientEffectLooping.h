#ifndef INCLUDED_ClientEffectLooping_H
#define INCLUDED_ClientEffectLooping_H

class CrcString;

// Whether a client-effect file loops, for the validation of the data that names it. Until
// the client-effect templates install their implementation, every answer is unknown.
class ClientEffectLooping
{
public:
	enum Answer
	{
		A_unknown,
		A_looping,
		A_notLooping
	};

	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual Answer isLooping(CrcString const & fileName) = 0;
	};

	static void install(Implementation * implementation);
	static Answer isLooping(CrcString const & fileName);
};

#endif
