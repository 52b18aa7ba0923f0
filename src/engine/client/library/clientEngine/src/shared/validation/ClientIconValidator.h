#ifndef INCLUDED_ClientIconValidator_H
#define INCLUDED_ClientIconValidator_H

// The client's check of icon references (an image set and an icon id in it): an image set
// with no file warns "%s specifies invalid image atlas %s" and is looked at no further; an
// icon id that the atlas does not hold warns "%s specifies invalid iconId %s for imageSet %s".
// Nothing is refused.
class ClientIconValidator
{
public:
	// Hands the check to the engine; the ExitChain takes it back.
	static void install();

private:
	static void remove();
};

#endif
