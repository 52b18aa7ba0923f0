#ifndef INCLUDED_CodeVersion_H
#define INCLUDED_CodeVersion_H

// The version of the protocol and data that client and servers share: the login exchange
// compares it and the connections choose their key file by it.
class CodeVersion
{
public:
	static int getCodeVersion();
	// Reports the version once at start-up ("CodeVersion: %d"); tools stay quiet.
	static void log();
};

#endif
