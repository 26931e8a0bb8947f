#pragma once
// A test that looks at the X screen itself must see nothing but its own window, while ./scripts/test runs the
// suite in parallel under one Xvfb. Such a test runs itself again in a child process on an X server of its
// own: Xvfb picks a free display (-displayfd), the child gets it as DISPLAY and runs only the current test,
// and the server and the child are ended (by their process ids) when the parent is done or dies.
//
//   TEST(...) {
//     if (!testing_support::insideOwnXServer()) {
//       testing_support::rerunOnOwnXServer(1280, 1024);
//       return;
//     }
//     ... the real test ...
//   }

namespace testing_support {

// True in the child that rerunOnOwnXServer started.
bool insideOwnXServer();
// Starts an Xvfb with one screen of width x height x 24 and reruns the current test under it; the test fails
// when the server does not start or the child fails (the child's own report is printed before).
void rerunOnOwnXServer(int width, int height);

}  // namespace testing_support
