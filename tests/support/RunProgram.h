#pragma once
// Runs the built `ragfield` program with arguments and collects its exit code and output.

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace rf::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs RAGFIELD_BINARY with `args`; stderr goes to a file in `scratch`. `env` changes the
// environment as env(1) arguments do ("-u", "DISPLAY", "NAME=value").
inline ProgramResult RunRagfield(const std::vector<std::string>& args, const TempDir& scratch,
                                 const std::vector<std::string>& env = {}) {
    std::string cmd;
    if (!env.empty()) {
        cmd = "env";
        for (const std::string& e : env)
            cmd += " " + ShellQuote(e);
        cmd += " ";
    }
    cmd += ShellQuote(RAGFIELD_BINARY);
    for (const std::string& a : args)
        cmd += " " + ShellQuote(a);
    const std::string errFile = scratch / "stderr.txt";
    cmd += " 2>" + ShellQuote(errFile);
    ProgramResult r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof(buf), p)) > 0;)
        r.out.append(buf, n);
    int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.err = TempDir::Read(errFile);
    return r;
}

}  // namespace rf::test
