/*
 * Runs a child program and talks to it line by line over two pipes, with its standard error in a
 * log file. Finish closes the input, waits for the child and remembers its exit code; Kill sends
 * SIGKILL first and then goes the same way, as does the destructor.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"

namespace carbox {

Process::Process(const std::string& program, const std::vector<std::string>& arguments, std::string logFile)
    : logPath(std::move(logFile)) {
  // A bare name is looked up beside the running executable.
  const std::string path = program.starts_with('/')
                               ? program
                               : std::filesystem::read_symlink("/proc/self/exe").replace_filename(program).string();
  std::vector<const char*> argv{path.c_str()};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  argv.push_back(nullptr);

  int toChild[2], fromChild[2];
  // Otherwise, writing to a child that has ended would kill the test.
  std::signal(SIGPIPE, SIG_IGN);
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (pid = fork()) < 0)
    throw std::runtime_error(program + " cannot be started.");
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    dup2(open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), STDERR_FILENO);
    execv(argv[0], const_cast<char**>(argv.data()));
    // Reached only when execv fails; _exit skips the exit handlers copied from the test.
    _exit(127);
  }
  close(toChild[0]);
  // While this end stayed open here, ReadLine would never see the end of the output.
  close(fromChild[1]);
  input = fdopen(toChild[1], "w");
  output = fdopen(fromChild[0], "r");
}

Process::~Process() {
  Kill();
  std::fclose(output);
}

void Process::WriteLine(const std::string& line) {
  if (!input) return;
  std::fprintf(input, "%s\n", line.c_str());
  std::fflush(input);
}

std::optional<std::string> Process::ReadLine() {
  std::string line;
  for (int c; (c = std::fgetc(output)) != '\n'; line += static_cast<char>(c))
    if (c == EOF) return {};
  return line;
}

std::string Process::Log() const { return Files::Read(logPath).value_or(""); }

int Process::Finish() {
  // A child can be waited for only once, so later calls reuse the code.
  if (exitCode) return *exitCode;
  std::fclose(std::exchange(input, nullptr));
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by SIGKILL, signal 9, gives 137.
  exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return *exitCode;
}

void Process::Kill() {
  if (!exitCode) kill(pid, SIGKILL);
  Finish();
}

}  // namespace carbox
